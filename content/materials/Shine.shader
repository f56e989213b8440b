// A slanted band of light, which crosses the picture as the slider goes from 0 to 1.
uniform float _WaveSlider;

const float HalfWidth = 0.18;
const float Strength = 0.8;

vec4 Shade()
{
    float across = dot(PlaceInBounds(), vec2(0.7, 0.3));
    float band = mix(-HalfWidth, 1.0 + HalfWidth, _WaveSlider);
    float light = Strength * max(0.0, 1.0 - abs(across - band) / HalfWidth);
    vec4 color = Painted(Uv);
    return vec4(mix(color.rgb, color.aaa, light), color.a);
}
