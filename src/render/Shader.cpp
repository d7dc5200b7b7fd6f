/*
 * Turns GLSL source text into linked programs and holds the sources themselves. build() compiles
 * the vertex stage, then the fragment stage with its defines spliced in, fixes the attribute slots
 * and links; a failure at any stage comes back as the driver's log, success as an empty string.
 * The stages meet by name alone, so an `out` renamed in a vertex source must be renamed in its
 * fragment source too. The tone curve stands in the lit and sky sources and again in toneMapped(),
 * and the three must stay equal for fogged ground to meet the sky's horizon.
 */
#include "render/Shader.h"

#include <sstream>
#include <vector>

namespace zv::render {

namespace {
// Returns a shader object the caller must delete, or 0 with `error` filled in. On success `error`
// is left untouched.
GLuint compile(GLenum kind, const char* source, std::string& error) {
  GLuint s = gl::CreateShader(kind);
  // Held in a local because `src` points into it until ShaderSource has copied the text.
  const std::string text = gl::shaderSource(source);
  const char* src = text.c_str();
  gl::ShaderSource(s, 1, &src, nullptr);
  gl::CompileShader(s);
  GLint ok = 0;
  gl::GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Zeroed, so an empty log still reads as an empty string; a longer log is cut at 2047
    // characters.
    char log[2048] = {};
    gl::GetShaderInfoLog(s, sizeof(log), nullptr, log);
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
    gl::DeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

Shader::~Shader() {
  // The function pointer is tested as well, so a Shader can be destroyed where GL was never
  // loaded.
  if (program_ && gl::DeleteProgram) gl::DeleteProgram(program_);
}

// `defines` needs a newline at its end, or its last line runs into the shader's next one. The lit
// fragment source tests `#if HIGH`, so HIGH has to be defined as 0 or 1: GLSL, unlike C, does not
// count an undefined name as 0.
std::string Shader::build(const char* vertex, const char* fragment, const char* attributes,
                          const char* defines) {
  std::string error;
  GLuint vs = compile(GL_VERTEX_SHADER, vertex, error);
  if (!vs) return error;
  // The defines go after the version line, which must come first.
  std::string withDefines = fragment;
  size_t line = withDefines.find('\n');
  // With "#version 330 core" the newline is at index 17, so the defines go in at 18. A source
  // without a newline gets them at its end.
  withDefines.insert(line == std::string::npos ? withDefines.size() : line + 1, defines);
  GLuint fs = compile(GL_FRAGMENT_SHADER, withDefines.c_str(), error);
  if (!fs) {
    // No program holds the vertex shader yet, so it has to be freed here.
    gl::DeleteShader(vs);
    return error;
  }
  program_ = gl::CreateProgram();
  gl::AttachShader(program_, vs);
  gl::AttachShader(program_, fs);
  std::stringstream names(attributes);
  std::string name;
  // Bindings only take effect at the next link, so this comes before LinkProgram. "aPos,aUv" gives
  // aPos slot 0 and aUv slot 1; the order must match the vertex arrays. Names are not trimmed: a
  // space after a comma would become part of the name.
  for (GLuint i = 0; std::getline(names, name, ','); ++i) gl::BindAttribLocation(program_, i, name.c_str());
  gl::LinkProgram(program_);
  // Attached shaders are only marked here; GL frees them when the program goes.
  gl::DeleteShader(vs);
  gl::DeleteShader(fs);
  GLint ok = 0;
  gl::GetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    gl::GetProgramInfoLog(program_, sizeof(log), nullptr, log);
    // program_ keeps its name after a failed link, and the destructor deletes it.
    return std::string("link: ") + log;
  }
  return {};
}

// Lit surfaces: sun with a shadow map, a sky / ground ambient darkened at the foot of walls, a
// highlight on shiny paint and glass, textures laid by world position where a material asks,
// windows lit at night, distance haze towards the sky's horizon and its glow round the sun, and
// one tone curve. HIGH (the high quality setting) adds the broad tint and roughness variation that
// keeps large areas from tiling, and a second shadow tap.
const char* const kLitVertex = R"(#version 330 core
in vec3 aPos; in vec3 aNormal; in vec2 aUv; in vec4 aColor;
uniform mat4 uModel; uniform mat4 uViewProj; uniform mat4 uLightViewProj;
uniform vec2 uOffset; uniform vec2 uTiling;
out vec3 vWorld; out vec3 vNormal; out vec2 vUv; out vec4 vColor; out vec4 vLight;
void main() {
  vec4 w = uModel * vec4(aPos, 1.0);
  vWorld = w.xyz;
  vNormal = mat3(uModel) * aNormal;
  vUv = aUv * uTiling + uOffset;
  vColor = aColor;
  vLight = uLightViewProj * w;
  gl_Position = uViewProj * w;
}
)";

// Vertex alpha is a code, not opacity: above 0.75 the colour is tinted by uColor and shiny, from
// 0.25 to 0.75 it glows by itself, below 0.25 it keeps its own colour and is shiny. Opacity comes
// from uColor.a and the texture. Points outside the shadow map count as lit. The shadow bias grows
// from 0.0015 facing the sun to 0.0035 edge-on, against surfaces shading themselves. The highlight
// is multiplied by `diffuse`, so shadow removes it too. A wall's ambient light is 0.72 of full at
// height 0 and full from about 0.9 up.
const char* const kLitFragment = R"(#version 330 core
in vec3 vWorld; in vec3 vNormal; in vec2 vUv; in vec4 vColor; in vec4 vLight;
uniform vec4 uColor; uniform sampler2D uTex; uniform sampler2DShadow uShadow;
uniform int uHasTex; uniform int uHasShadow; uniform float uEmission; uniform int uTransparent;
uniform vec3 uSunDir; uniform vec3 uSunColor; uniform vec3 uSky; uniform vec3 uGround;
uniform vec3 uCamPos; uniform vec3 uFog; uniform vec3 uSunHaze; uniform float uFogDensity;
uniform float uShadowTexel; uniform float uWorldScale; uniform float uLights; uniform float uExposure;
out vec4 frag;
float shadowAt(vec3 n) {
  if (uHasShadow == 0) return 1.0;
  vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float bias = 0.0015 + 0.002 * (1.0 - abs(dot(n, uSunDir)));
#if HIGH
  // Two taps of the sampler's own 2 x 2 filtered comparison: soft enough, cheap in software.
  vec2 o = vec2(0.75 * uShadowTexel);
  return 0.5 * (texture(uShadow, vec3(p.xy + o, p.z - bias)) + texture(uShadow, vec3(p.xy - o, p.z - bias)));
#else
  return texture(uShadow, vec3(p.xy, p.z - bias));
#endif
}
vec3 toneMap(vec3 c) {
  c *= uExposure;
  return clamp(c * (2.51 * c + 0.03) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
}
void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 an = abs(n);
  // By world position: the top of a slab by x and z, a wall by its run and its height.
  vec2 byWorld = an.y > 0.7 ? vWorld.xz : (an.x > an.z ? vWorld.zy : vWorld.xy);
  float world = uWorldScale > 0.0 ? 1.0 : 0.0;
  vec2 uv = mix(vUv, byWorld * uWorldScale, world);
  vec4 base = vColor.a > 0.75 ? vec4(vColor.rgb, 1.0) * uColor : vec4(vColor.rgb, uColor.a);
  vec4 t = uHasTex == 1 ? texture(uTex, uv) : vec4(1.0);
  // A texel a little short of opaque on a world-laid wall is a light of the night (a window).
  float nightLit = (uTransparent == 0 && t.a > 0.5 && t.a < 0.97) ? uLights * world : 0.0;
  base *= t;
  if (uTransparent == 0) {
    if (base.a < 0.5) discard;
    base.a = 1.0;
  }
  float shine = 1.0;
#if HIGH
  // Broad, slow swells of tint and shine across world-laid ground, tens of metres across.
  float s1 = sin(vWorld.x * 0.071 + 1.7 * sin(vWorld.z * 0.053));
  float s2 = sin(vWorld.z * 0.089 + 1.3 * sin(vWorld.x * 0.041));
  float swell = (s1 + s2) * 0.5 * world;
  base.rgb *= vec3(1.0) + swell * vec3(0.1, 0.085, 0.06);
  shine += swell * 0.6;
#endif
  float selfLit = (vColor.a > 0.25 && vColor.a < 0.75) ? 1.0 : uEmission;
  vec3 toSun = -uSunDir;
  float diffuse = max(dot(n, toSun), 0.0) * shadowAt(n);
  // Baked occlusion, simply: walls and sides darken towards the ground they stand on.
  float foot = 1.0 - 0.35 * (1.0 - clamp(vWorld.y * 0.9 + 0.2, 0.0, 1.0)) * (1.0 - an.y);
  vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5) * foot;
  vec3 lit = base.rgb * (ambient + uSunColor * diffuse);
  vec3 toEye = uCamPos - vWorld;
  vec3 view = normalize(toEye);
  float shiny = (vColor.a > 0.75 || vColor.a < 0.25) ? 1.0 : 0.0;
  // The 48th power by squaring: the software rasteriser's pow is a log and an exp for every pixel.
  float h = max(dot(n, normalize(toSun + view)), 0.0);
  float h2 = h * h, h4 = h2 * h2, h8 = h4 * h4, h16 = h8 * h8;
  float specular = h16 * h16 * h16 * diffuse * shiny * shine;
  lit += uSunColor * specular * 0.35;
  // Haze takes the sky's colour where it meets the horizon, with the sun's glow on its side.
  float sunward = max(dot(-view, toSun), 0.0);
  float g2 = sunward * sunward, g4 = g2 * g2;
  vec3 fogColor = uFog + uSunHaze * (g4 * g4 * 0.5);
  float fog = clamp(1.0 - exp(-uFogDensity * length(toEye)), 0.0, 1.0);
  // Lamps and lit windows show their own colour, outside the tone curve that would pale them.
  vec3 glow = mix(base.rgb, vec3(1.0, 0.78, 0.45), nightLit);
  vec3 shown = toneMap(mix(lit, fogColor, fog));
  shown = mix(shown, mix(glow, toneMap(fogColor), fog), max(selfLit, nightLit));
  frag = vec4(shown, base.a);
}
)";

// The sky behind everything, drawn where nothing else was: zenith to horizon, the haze and glow
// round the sun and its disc, in the lit shader's tone curve. Drawn at the far plane, so the depth
// test keeps it to the pixels the scene left empty.
const char* const kSkyVertex = R"(#version 330 core
uniform vec3 uRight; uniform vec3 uUp; uniform vec3 uForward;
out vec3 vDir;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
  vDir = uForward + p.x * uRight + p.y * uUp;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Below the horizon d.y is clamped to 0, which gives the plain horizon colour; at 30 degrees up
// the square root already gives 71% zenith. The sun's disc is full within about 1.1 degrees of
// uToSun and gone by 1.7, so uToSun must be of unit length.
const char* const kSkyFragment = R"(#version 330 core
in vec3 vDir;
uniform vec3 uZenith; uniform vec3 uHorizon; uniform vec3 uSunHaze; uniform vec3 uToSun;
uniform vec3 uSunColor; uniform float uExposure;
out vec4 frag;
vec3 toneMap(vec3 c) {
  c *= uExposure;
  return clamp(c * (2.51 * c + 0.03) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
}
void main() {
  vec3 d = normalize(vDir);
  vec3 c = mix(uHorizon, uZenith, sqrt(max(d.y, 0.0)));
  float s = max(dot(d, uToSun), 0.0);
  float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8, s64 = s16 * s16 * s16 * s16;
  c += uSunHaze * (s8 * 0.5 + s64 * s64 * 0.6);
  c += uSunColor * 4.0 * smoothstep(0.99955, 0.9998, s);
  frag = vec4(toneMap(c), 1.0);
}
)";

// Applies the same matrices in the same order as vLight in the lit vertex shader; otherwise the
// stored depths would not match the ones compared with them.
const char* const kDepthVertex = R"(#version 330 core
in vec3 aPos;
uniform mat4 uModel; uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * uModel * vec4(aPos, 1.0); }
)";

// Depth is written without any code here. No texture is read, so cut-out texels still cast a solid
// shadow.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// UI and text: per-vertex mode 0 textured, 1 distance-field text, 2 plain colour.
const char* const kUiVertex = R"(#version 330 core
in vec3 aPos; in vec2 aUv; in vec4 aColor; in float aMode;
uniform mat4 uMatrix;
out vec2 vUv; out vec4 vColor; flat out int vMode;
void main() {
  vUv = aUv; vColor = aColor; vMode = int(aMode + 0.5);
  gl_Position = uMatrix * vec4(aPos, 1.0);
}
)";

// In text mode 0.5 is the glyph's edge and `w` half the width of its soft border. If the distance
// changes by 0.1 per pixel, w is 0.075 and alpha rises from 0 at 0.425 to 1 at 0.575. The floor of
// 0.01 keeps smoothstep's two edges apart, as equal ones are undefined. The discard also stops
// nearly invisible pixels from writing depth.
const char* const kUiFragment = R"(#version 330 core
in vec2 vUv; in vec4 vColor; flat in int vMode;
uniform sampler2D uTex;
out vec4 frag;
void main() {
  // One fetch for both modes that read the texture: the software rasteriser runs every branch.
  vec4 t = texture(uTex, vUv);
  if (vMode == 1) {
    float d = t.r;
    float w = max(fwidth(d) * 0.75, 0.01);
    float a = smoothstep(0.5 - w, 0.5 + w, d);
    frag = vec4(vColor.rgb, vColor.a * a);
  } else if (vMode == 2) {
    frag = vColor;
  } else {
    frag = t * vColor;
  }
  if (frag.a <= 0.002) discard;
}
)";

// Needs no vertex buffer, just a draw of three vertices: ids 0, 1 and 2 land on (-1,-1), (3,-1)
// and (-1,3), one triangle that covers the screen, with vUv running 0 to 1 over the visible part.
const char* const kFullscreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One direction of a separable Gaussian; run across, then down.
const char* const kBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex; uniform vec2 uStep;
out vec4 frag;
void main() {
  const float w[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
  vec4 s = texture(uTex, vUv) * w[0];
  for (int i = 1; i < 5; ++i) {
    s += texture(uTex, vUv + uStep * float(i)) * w[i];
    s += texture(uTex, vUv - uStep * float(i)) * w[i];
  }
  frag = s;
}
)";

// Alpha is forced to 1, so the source's own alpha is ignored; uDim 1 copies unchanged and 0 gives
// black.
const char* const kCopyFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex; uniform float uDim;
out vec4 frag;
void main() { frag = vec4(texture(uTex, vUv).rgb * uDim, 1.0); }
)";

}  // namespace zv::render
