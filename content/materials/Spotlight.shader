// Leaves a round hole, with a soft edge, in what it paints.
uniform vec4 _Center;
uniform float _Silder; // The hole's radius.

const float Softness = 14.0;

vec4 Shade()
{
    float beyondHole = distance(LocalPosition(), _Center.xy) - _Silder;
    return Painted(Uv) * (_Silder > 0.0 ? smoothstep(0.0, Softness, beyondHole) : 1.0);
}
