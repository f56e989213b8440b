// Tears the picture along the stripes of a noise texture. An intensity of 0 leaves it clean.
uniform sampler2D _NoiseTex;
uniform float _Intensity;

const float MaxShift = 0.5;

vec4 Shade()
{
    vec4 noise = texture(_NoiseTex, PlaceInBounds());
    float torn = step(1.001 - _Intensity, noise.b);
    vec2 shift = (noise.rg - 0.5) * (UvBounds.zw - UvBounds.xy) * MaxShift * torn;
    vec4 color = Painted(clamp(Uv + shift, UvBounds.xy, UvBounds.zw));
    return vec4(mix(color.rgb, color.grb, torn * step(noise.r, _Intensity)), color.a);
}
