/*
 * Supplies the GLSL source for world meshes and for the window-space interface. A mesh program is
 * the pair from MeshVertex and MeshFragment for the same mode and texture flag; both put those
 * choices in front as constants, so the shader compiler can drop the branches of other modes.
 * Diffuse and ambient light come from the vertex stage, while the fragment stage applies the
 * texture and, except in kModeLitByVertex, the highlight of the lit modes. The interface sources
 * are fixed strings whose attribute locations must match the vertex layout UiPass sets up.
 */
#include "platform/render/gl/gl_shaders.h"

#include <utility>

namespace platform::gl::shaders {

namespace {
// The highlight of a light for how squarely a surface faces the halfway vector (the cosine),
// per vertex or per pixel: its 24th power, without pow(), which is dear on software renderers.
const char* const kHighlight = R"(
vec3 Highlight(float facing, vec3 lightColor) {
  float gloss = facing * facing;
  gloss *= gloss;
  gloss *= gloss;
  return lightColor * (gloss * gloss * gloss) * 0.12;
}
)";

// Positions arrive in world space, so there is no model matrix. The normal is used as it comes,
// both to push the surface out by uInflate and as a cosine against uToLight, so both vectors need
// unit length. Ambient runs from mid plus slope for a normal pointing up (y = 1) to mid minus
// slope for one pointing down. vToEye stays unwritten in the unlit and flat modes; the fragment
// body returns before reading it there.
const char* const kMeshVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uViewProj;
uniform float uInflate;
uniform vec3 uCameraPos;
uniform vec4 uColor;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbientMid;    // ambient = uAmbientMid + uAmbientSlope * n.y: sky above, ground below
uniform vec3 uAmbientSlope;
out vec4 vColor;
out vec3 vNormal;
out vec3 vToEye;
out vec2 vUv;
void main() {
  vec3 p = aPosition + aNormal * uInflate;
  vColor = uColor * aColor;
  if (kMode == kModeLit || kMode == kModeOutline || kMode == kModeGreyscale || kMode == kModeLitByVertex) {
    // Diffuse and ambient light per vertex: the pixels of the small triangles fighters are made
    // of barely differ, and the large ones are flat. Highlights stay per pixel.
    float diffuse = max(dot(aNormal, uToLight), 0.0);
    vColor.rgb *= uAmbientMid + uAmbientSlope * aNormal.y + uLightColor * diffuse;
    vToEye = uCameraPos - p;  // affine in p: interpolates exactly like the position
    if (kMode == kModeLitByVertex) {
      // The same highlight as per pixel below, for meshes whose vertices lie a few pixels apart.
      vec3 halfway = normalize(normalize(vToEye) + uToLight);
      vColor.rgb += Highlight(max(dot(aNormal, halfway), 0.0), uLightColor);
    }
  }
  vNormal = aNormal;
  vUv = aUv;
  gl_Position = uViewProj * vec4(p, 1.0);
}
)";

// The order of the returns matters: flat needs no inputs but uColor, and unlit and
// kModeLitByVertex stop before the highlight. Here the highlight is added after the texture and
// keeps the light's colour, whereas the per-vertex one is already in vColor and gets multiplied by
// the texture. The outline rim grows as the surface turns from the eye: a cosine of 0.5 gives
// 0.25, times 1.2 is a mix of 0.3 before uRimColor.a scales it.
const char* const kMeshFragmentBody = R"(
in vec4 vColor;
in vec3 vNormal;
in vec3 vToEye;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec4 uUvRect;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec4 uRimColor;
layout(location = 0) out vec4 fragColor;
void main() {
  if (kMode == kModeFlat) {
    fragColor = uColor;
    return;
  }
  vec4 base = vColor;
  if (kTextured) base *= texture(uTexture, uUvRect.xy + vUv * uUvRect.zw);
  if (kMode == kModeUnlit || kMode == kModeLitByVertex) {
    fragColor = base;
    return;
  }
  // One square root normalises both the normal and the halfway vector.
  vec3 halfway = vToEye * inversesqrt(dot(vToEye, vToEye)) + uToLight;
  float facing = max(dot(vNormal, halfway), 0.0) * inversesqrt(dot(vNormal, vNormal) * dot(halfway, halfway));
  vec3 lit = base.rgb + Highlight(facing, uLightColor);
  if (kMode == kModeOutline) {
    float rim = pow(1.0 - max(dot(normalize(vNormal), normalize(vToEye)), 0.0), 2.0);
    lit = mix(lit, uRimColor.rgb, clamp(rim * 1.2, 0.0, 1.0) * uRimColor.a) + uRimColor.rgb * 0.12;
  }
  if (kMode == kModeGreyscale) {
    float grey = dot(lit, vec3(0.299, 0.587, 0.114));
    lit = vec3(grey * 0.9);
  }
  fragColor = vec4(lit, base.a);
}
)";

std::string ModeConstants(int mode, bool textured) {
  std::string constants = "const int kMode = " + std::to_string(mode) + ";\nconst bool kTextured = " +
                          (textured ? "true" : "false") + ";\n";
  // Writes the C++ mode numbers out under the same names, so the comparisons in the bodies cannot
  // drift from the header. A mode that a body mentions must be listed here too, or the shader
  // fails to compile on an undeclared name.
  for (auto [name, value] : {std::pair{"kModeLit", kModeLit}, {"kModeOutline", kModeOutline},
                             {"kModeGreyscale", kModeGreyscale}, {"kModeUnlit", kModeUnlit}, {"kModeFlat", kModeFlat},
                             {"kModeLitByVertex", kModeLitByVertex}})
    constants += std::string("const int ") + name + " = " + std::to_string(value) + ";\n";
  return constants;
}
}  // namespace

// GLSL needs declarations before their use, so the constants and Highlight come ahead of the body.
std::string MeshVertex(int mode, bool textured) { return ModeConstants(mode, textured) + kHighlight + kMeshVertexBody; }

std::string MeshFragment(int mode, bool textured) { return ModeConstants(mode, textured) + kHighlight + kMeshFragmentBody; }

// Positions are in pixels with y down from the top left, and clip space has y up, hence the
// flipped second term. On a screen 800 wide and 600 high, (0, 0) lands on (-1, 1) and (400, 300)
// on (0, 0).
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in vec2 aMode;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
out vec2 vMode;
void main() {
  vUv = aUv;
  vColor = aColor;
  vOutline = aOutline;
  vMode = aMode;
  vec2 ndc = vec2(aPosition.x / uScreenSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreenSize.y * 2.0);
  gl_Position = vec4(ndc, 0.0, 1.0);
}
)";

// vMode.x: 0 sprite, 1 greyscale sprite.
const char* const kUiSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vMode;
uniform sampler2D uImage;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 c = texture(uImage, vUv) * vColor;
  if (vMode.x > 0.5) c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)) * 0.85);
  fragColor = c;
}
)";

// vMode.y: the outline's edge in the distance field.
const char* const kUiTextFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
in vec2 vMode;
uniform sampler2D uFont;
layout(location = 0) out vec4 fragColor;
void main() {
  float d = texture(uFont, vUv).r;
  float w = clamp(fwidth(d) * 0.75, 0.004, 0.25);
  float fill = smoothstep(0.5 - w, 0.5 + w, d) * vColor.a;
  float outer = smoothstep(vMode.y - w, vMode.y + w, d) * vOutline.a;
  float alpha = fill + outer * (1.0 - fill);
  vec3 rgb = (vColor.rgb * fill + vOutline.rgb * outer * (1.0 - fill)) / max(alpha, 0.0001);
  fragColor = vec4(rgb, alpha);
}
)";

}  // namespace platform::gl::shaders
