/*
 * Holds the shader sources for the world's meshes and its flat quads. The vertex stage does nearly
 * all the lighting and hands over two finished colours, one in the sun and one in shade; the
 * fragment stage only chooses between them by the shadow map, then adds surface patterns and the
 * vignette. One mesh source serves every surface and the shadow pass, because the names defined
 * ahead of it switch its parts on and off.
 */
#include "platform/world/shaders.h"

// Light is mixed in display space, so that a face in the sun shows just the colour that its author chose. Whatever is
// see-through comes out premultiplied, which lets one blend mode serve both paint and light.

namespace orsk::shaders {

// The std140 layout fixes the offsets, so a member added or moved here must be added or moved in
// the same place in the C++ twin. Each vec4 carries an unrelated number in its w, where a vec3
// would leave a gap. As a macro, seconds replaces that word wherever it occurs in a shader, so
// nothing else can take the name.
const std::string_view Frame = R"(
layout(std140) uniform Frame {
    mat4 worldToView;
    mat4 worldToSun;
    vec4 toSun;     // w: the width of a shadow texel in the world
    vec4 sun;       // w: the same as a share of the map
    vec4 shade;     // w: the vignette
    vec4 toViewer;  // w: seconds
};
#define seconds toViewer.w
)";

// A matrix is three texels, its rows, and a texture row holds 256 of them: index 300 starts at
// texel 132 of row 1. The part is capped at the instance's last one, so the index stays among its
// own matrices. Normals go through cross products of the rows, which keeps them upright to the
// surface under uneven scaling. In the Depth variant, casters nearer to the sun than the map's
// range are flattened onto its near side instead of being clipped, so they still cast. The shadow
// look-up is lifted off the face, further for more taps, or faces would shade themselves.
const std::string_view MeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec2 emissiveAndPart;
layout(location = 4) in vec4 tint;
layout(location = 5) in vec4 coat;
layout(location = 6) in vec4 emission;
layout(location = 7) in vec2 firstMatrixAndLastPart;
uniform highp sampler2D matrices;

#ifndef Depth
out vec4 inSun;
out vec4 ground;  // xz in the world, then emissive and part
out vec2 onScreen;
#if TAPS > 0
out vec3 inShade;
out vec3 inMap;
#endif
#endif

void main() {
    int index = int(firstMatrixAndLastPart.x + min(emissiveAndPart.y, firstMatrixAndLastPart.y));
    ivec2 texel = ivec2((index & 255) * 3, index >> 8);
    vec4 x = texelFetch(matrices, texel, 0);
    vec4 y = texelFetch(matrices, texel + ivec2(1, 0), 0);
    vec4 z = texelFetch(matrices, texel + ivec2(2, 0), 0);
    vec4 world = vec4(vec4(position, 1.0) * mat3x4(x, y, z), 1.0);

#ifdef Depth
    gl_Position = worldToSun * world;
    gl_Position.z = max(gl_Position.z, -1.0);
#else
    gl_Position = worldToView * world;
    onScreen = gl_Position.xy;
    ground = vec4(world.xz, emissiveAndPart);

    vec3 facing = normal * mat3(cross(y.xyz, z.xyz), cross(z.xyz, x.xyz), cross(x.xyz, y.xyz));
    facing *= inversesqrt(max(dot(facing, facing), 1e-20));
    vec3 color = paint.rgb * tint.rgb;
    color = mix(color, coat.rgb * (0.8 + 0.3 * dot(color, vec3(0.33))), coat.a);

#if defined(Lit)
    float own = emissiveAndPart.x;
#elif defined(Water)
    float own = 0.3;
#else
    float own = 1.0;
#endif
    // The sky lights what faces up, a fill what faces the viewer, and walls darken towards their feet.
    float foot = 1.0 - 0.16 * (1.0 - abs(facing.y)) * smoothstep(1.2, 0.0, abs(world.y));
    vec3 dim = shade.rgb * (0.88 + 0.08 * facing.y + 0.14 * dot(facing, toViewer.xyz) - 0.05 * facing.x);
    float sunny = pow(clamp(dot(facing, toSun.xyz) / max(toSun.y, 0.3), 0.0, 1.25), 0.72);
    // Upright faces that look at the viewer, which are what a player reads of a figure, get light bounced off the ground.
    float bounce = max(dot(facing.xz, toViewer.xz), 0.0) * (1.0 - abs(facing.y)) * (1.0 - min(sunny, 1.0) * 0.6);
    vec3 glow = emission.rgb * emission.a + color * sun.rgb * (0.27 * bounce * (1.0 - own));
    vec3 haze = shade.rgb * vec3(0.0, 0.02, 0.075) * (1.0 - own);
    inSun = vec4(color * mix(mix(dim, sun.rgb, sunny) * foot, vec3(1.0), own) + glow, paint.a * tint.a);
    inSun.rgb += haze * max(1.0 - sunny, 0.0);
#if TAPS > 0
    inShade = color * mix(dim * foot, vec3(1.0), own) + glow + haze;
    vec3 lifted = (facing * (0.9 + 0.5 * float(TAPS)) + toSun.xyz) * toSun.w;
    inMap = (worldToSun * (world + vec4(lifted, 0.0))).xyz * 0.5 + 0.5;
#endif
#endif
})";

// Sunlight averages a square of comparisons centred on the point: 3 taps give offsets of -1, 0 and
// 1 in each direction, so nine look-ups. With TAPS at 0 the sunlit colour is used as it is, and
// the inputs for shade must be absent from both stages. The vignette grows with the cube of the
// distance from the middle, from 0 there to its full strength in the corners; it takes onScreen
// without a perspective divide. Additive surfaces write an alpha of 0, so that the blend keeps all
// that lies behind them.
const std::string_view MeshFragment = R"(
#ifdef Depth
void main() {}
#else
in vec4 inSun;
in vec4 ground;
in vec2 onScreen;
out vec4 result;

#if TAPS > 0
in vec3 inShade;
in vec3 inMap;
uniform highp sampler2DShadow shadows;

float Sunlight() {
    float sum = 0.0;
    for (int i = 0; i < TAPS * TAPS; ++i) {
        vec2 offset = vec2(i % TAPS, i / TAPS) - float(TAPS - 1) / 2.0;
        sum += textureLod(shadows, inMap + vec3(offset * sun.w * 1.15, 0.0), 0.0);
    }
    return sum / float(TAPS * TAPS);
}
#endif

// A smooth wave from -1 to 1 with period 1, far cheaper than a sine in software.
vec2 Wave(vec2 t) {
    vec2 saw = abs(fract(t) * 2.0 - 1.0);
    return saw * saw * (6.0 - 4.0 * saw) - 1.0;
}

// Drifting blotches about one unit across, from -1 to 1.
float Swell(vec2 p, float t) {
    p += Wave(p.yx * vec2(0.23, 0.17) + t * vec2(0.05, -0.04)) * 0.45;
    vec2 a = Wave(p * vec2(0.31, 0.53) + t * vec2(0.06, 0.09));
    vec2 b = Wave(vec2(p.x * 0.19 + p.y * 0.41, p.y * 0.37 - p.x * 0.27) - t * vec2(0.08, 0.05));
    return (a.x * a.y + b.x * b.y) * 0.5;
}

void main() {
    vec3 color = inSun.rgb;
    float alpha = inSun.a;
#if TAPS > 0
    color = mix(inShade, color, Sunlight());
#endif

#if defined(Water)
    float swell = Swell(ground.xy * vec2(0.3, 0.62), seconds);
    color *= 1.0 + 0.05 * smoothstep(0.0, 0.06, swell) - 0.04 * smoothstep(-0.3, -0.36, swell);
    float shore = ground.z + swell * 0.14;
    float lap = Wave(vec2(shore * 2.2 - seconds * 0.22)).x;
    float foam = max(smoothstep(0.76, 0.8, shore), smoothstep(0.72, 0.86, lap) * smoothstep(0.2, 0.7, shore) * 0.55);
    color = mix(color, vec3(0.93, 0.98, 1.0), max(foam * 0.85, smoothstep(0.68, 0.74, swell) * 0.45));
#elif defined(Lava)
    float heat = Swell(ground.xy * 0.2, seconds * 0.4) + Swell(ground.yx * 0.57, seconds * 0.6) * 0.3;
    heat -= ground.z * ground.z * 0.8;
    color = mix(color, vec3(1.0, 0.7, 0.22), smoothstep(-0.1, 0.6, heat) * 0.7);
    color = mix(color, vec3(1.0, 0.88, 0.45), smoothstep(0.56, 0.6, heat) * 0.5);
    color *= mix(vec3(1.0), vec3(0.9, 0.68, 0.65), smoothstep(-0.22, -0.27, heat));
    color = mix(color, vec3(0.5, 0.16, 0.11), smoothstep(-0.68, -0.72, heat) * 0.75);
#elif defined(Arrows)
    float aside = abs(ground.w * 2.0 - 1.0);
    float along = fract(ground.z + aside * 0.35 - seconds * 1.2);
    alpha *= smoothstep(0.0, 0.05, along) * smoothstep(0.45, 0.4, along) * smoothstep(1.0, 0.9, aside);
#endif

    float corner = dot(onScreen, onScreen) * 0.5;
    color *= mix(vec3(1.0), shade.rgb, corner * sqrt(corner) * shade.w * 1.4);
#ifdef Additive
    result = vec4(color * alpha, 0.0);
#else
    result = vec4(color * alpha, alpha);
#endif
}
#endif
)";

// The corners come in world space and need no matrix of their own. The colour is already
// premultiplied per vertex, so blending between corners stays correct even where one of them is
// fully clear.
const std::string_view QuadVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 inAtlas;
layout(location = 2) in vec4 premultiplied;
out vec2 at;
out vec4 ink;

void main() {
    gl_Position = worldToView * vec4(position, 1.0);
    at = inAtlas;
    ink = premultiplied;
})";

// Both factors are premultiplied, so their product is too. An ink with an alpha of 0 keeps it
// through any stamp and still only adds light.
const std::string_view QuadFragment = R"(
uniform sampler2D stamps;
in vec2 at;
in vec4 ink;
out vec4 result;

void main() { result = ink * texture(stamps, at); })";

} // namespace orsk::shaders
