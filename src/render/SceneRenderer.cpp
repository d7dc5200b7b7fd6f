#include "render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Sky.h"

namespace zv::render {

namespace {

// Frustum planes (a, b, c, d with a·x + b·y + c·z + d >= 0 inside) from a view-projection matrix.
void extractPlanes(const Mat4& m, float planes[6][4]) {
  // A point is inside when its clip coordinates satisfy -w <= x, y, z <= w, so each plane is the
  // matrix's w row plus or minus one of the other rows.
  for (int i = 0; i < 3; ++i)
    for (int s = 0; s < 2; ++s) {
      float sign = s == 0 ? 1.0f : -1.0f;
      float* p = planes[i * 2 + s];
      for (int c = 0; c < 4; ++c) p[c] = m.at(3, c) + sign * m.at(i, c);
      // Unit normals turn the plane equation into a distance in world units, which sphereVisible
      // compares with a radius. A zero normal is left undivided.
      float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
      for (int c = 0; c < 4; ++c) p[c] /= len > 0 ? len : 1;
    }
}

// Culls only a sphere wholly behind one plane: at distance -2 a radius of 3 stays and a radius of
// 1 goes. A sphere just outside a corner may pass, which costs a draw but loses nothing.
bool sphereVisible(const float planes[6][4], Vec3 c, float r) {
  for (int i = 0; i < 6; ++i)
    if (planes[i][0] * c.x + planes[i][1] * c.y + planes[i][2] * c.z + planes[i][3] < -r) return false;
  return true;
}

// Without shear, the column lengths are the scales along the local axes. Taking the largest keeps
// a bounding sphere big enough under uneven scaling: 1, 4, 2 gives 4.
float maxScale(const Mat4& m) {
  auto col = [&](int c) { return Vec3{m.at(0, c), m.at(1, c), m.at(2, c)}.length(); };
  return std::max(col(0), std::max(col(1), col(2)));
}

bool shown(const GameObject& o) {
  return o.activeInHierarchy() && !o.removalPending();
}

}  // namespace

Mat4 worldMatrix(const GameObject& o) {
  // A body is drawn between its last two steps, and what rides on it with it.
  if (o.drawnApart()) return Mat4::trs(o.drawnPosition(), o.drawnRotation(), o.lossyScale());
  Mat4 local = Mat4::trs(o.localPosition(), o.localRotation(), o.localScale());
  return o.parent() ? worldMatrix(*o.parent()) * local : local;
}

SceneRenderer::SceneRenderer(MeshCache& meshes, TextureCache& textures, FontSet& fonts)
    : meshes_(meshes), textures_(textures), fonts_(fonts) {}

SceneRenderer::~SceneRenderer() {
  if (shadowFbo_) gl::DeleteFramebuffers(1, &shadowFbo_);
  if (shadowTex_) gl::DeleteTextures(1, &shadowTex_);
  if (emptyVao_ && gl::DeleteVertexArrays) gl::DeleteVertexArrays(1, &emptyVao_);
}

std::string SceneRenderer::init() {
  for (int q = 0; q < 2; ++q) {
    Shader& lit = lits_[q];
    if (auto e = lit.build(kLitVertex, kLitFragment, "aPos,aNormal,aUv,aColor",
                           q ? "#define HIGH 1\n" : "#define HIGH 0\n");
        !e.empty())
      return "lit " + e;
    auto u = [&](const char* n) { return lit.uniform(n); };
    locs_[q] = {u("uModel"),    u("uViewProj"),    u("uLightViewProj"), u("uOffset"),     u("uTiling"),
                u("uColor"),    u("uTex"),         u("uShadow"),        u("uHasTex"),     u("uHasShadow"),
                u("uEmission"), u("uTransparent"), u("uSunDir"),        u("uSunColor"),   u("uSky"),
                u("uGround"),   u("uCamPos"),      u("uFog"),           u("uFogDensity"), u("uShadowTexel"),
                u("uSunHaze"),  u("uWorldScale"),  u("uLights"),        u("uExposure")};
  }
  if (auto e = depth_.build(kDepthVertex, kDepthFragment, "aPos"); !e.empty()) return "depth " + e;
  if (auto e = sky_.build(kSkyVertex, kSkyFragment, ""); !e.empty()) return "sky " + e;
  auto k = [&](const char* n) { return sky_.uniform(n); };
  skyLoc_ = {k("uRight"),   k("uUp"),    k("uForward"),  k("uZenith"),  k("uHorizon"),
             k("uSunHaze"), k("uToSun"), k("uSunColor"), k("uExposure")};
  gl::GenVertexArrays(1, &emptyVao_);
  depthModel_ = depth_.uniform("uModel");
  depthLightViewProj_ = depth_.uniform("uLightViewProj");

  gl::GenTextures(1, &shadowTex_);
  gl::BindTexture(GL_TEXTURE_2D, shadowTex_);
  // 16 bits: steps of 6 mm over the 400 m the map reaches along the sun, a hundredth of the bias the
  // lit shader allows; half the memory of 24 bits for the software rasteriser to clear and read.
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  gl::GenFramebuffers(1, &shadowFbo_);
  gl::BindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
  gl::DrawBuffer(GL_NONE);
  gl::ReadBuffer(GL_NONE);
  GLenum status = gl::CheckFramebufferStatus(GL_FRAMEBUFFER);
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) return "shadow framebuffer incomplete";
  return {};
}

float SceneRenderer::pixelsPerMetreAt(Vec3 centre, float radius, float pixelsPerMetre,
                                      bool orthographic) const {
  if (orthographic) return pixelsPerMetre;
  return pixelsPerMetre / std::max((centre - cameraPos_).length() - radius, 1e-3f);
}

void SceneRenderer::gather(World& world, float pixelsPerMetre, bool orthographic) {
  items_.clear();
  sources_.clear();
  sourceItems_.clear();
  for (auto& op : world.objects()) {
    const GameObject& o = *op;
    if (!shown(o)) continue;
    for (auto& c : o.components()) {
      auto* r = dynamic_cast<MeshRenderer*>(c.get());
      if (!r || !r->enabled()) continue;
      const Material& mat = r->mat();
      Mat4 model = worldMatrix(o) * Mat4::scale(r->size);
      const GpuMesh* mesh = &meshes_.get(r->mesh);
      Vec3 centre = model.transformPoint({});
      float radius = mesh->radius * maxScale(model);
      // A round shape far enough off draws its coarser mesh, by the rule a far batch keeps: the
      // wheels of the cars about a town are half its triangles.
      if (farDetail_ && hasFarDetail(r->mesh)) {
        float ppm = pixelsPerMetreAt(centre, radius, pixelsPerMetre, orthographic);
        if (StaticBatcher::farEnough(StaticBatcher::roundRadius(r->mesh, model), ppm))
          mesh = &meshes_.get(r->mesh, Detail::Far);
      }
      GLuint tex = mat.texture.empty() ? 0 : textures_.get(mat.texture).id;
      float top = model.transformPoint({0, mesh->top, 0}).y;
      items_.push_back({mesh, tex, &mat, model, centre, radius, r->castShadows, 0, false, top});
      if (!mat.transparent && mat.color.a >= 0.999f) {
        sources_.push_back({r, &r->mesh, tex, &mat, model, centre, radius, r->castShadows});
        sourceItems_.push_back(items_.size() - 1);
      }
    }
  }
}

void SceneRenderer::batchStatics(float pixelsPerMetre, bool orthographic) {
  batcher_.update(sources_, batched_);
  // Batched items leave the list (back to front, so indices stay good); the batches come in.
  for (size_t i = sources_.size(); i-- > 0;)
    if (batched_[i]) {
      items_[sourceItems_[i]] = items_.back();
      items_.pop_back();
    }
  for (const StaticBatcher::Batch* b : batcher_.batches()) {
    const GpuMesh& mesh =
        farDetail_
            ? StaticBatcher::meshAt(*b, pixelsPerMetreAt(b->centre, b->radius, pixelsPerMetre, orthographic))
            : b->mesh;
    if (mesh.indexCount == 0) continue;
    items_.push_back(
        {&mesh, b->texture, &b->material, Mat4{}, b->centre, b->radius, b->castShadows, 0, true, mesh.top});
  }
}

void SceneRenderer::shadowPass(const Mat4& lightViewProj) {
  gl::BindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  gl::Viewport(0, 0, kShadowSize, kShadowSize);
  gl::Disable(GL_SCISSOR_TEST);
  gl::Clear(GL_DEPTH_BUFFER_BIT);
  gl::Disable(GL_CULL_FACE);
  gl::Enable(GL_POLYGON_OFFSET_FILL);
  gl::PolygonOffset(1.5f, 2.0f);
  depth_.use();
  gl::UniformMatrix4fv(depthLightViewProj_, 1, GL_FALSE, lightViewProj.m);
  float planes[6][4];
  extractPlanes(lightViewProj, planes);
  for (const Item& it : items_) {
    // Ground slabs far larger than the shadowed square shade nothing but themselves, and would cost
    // the software rasteriser a whole shadow map of fragments.
    if (!it.castShadows || it.material->transparent || (it.radius > 2 * kShadowRange && !it.batch)) continue;
    if (!sphereVisible(planes, it.centre, it.radius)) continue;
    gl::UniformMatrix4fv(depthModel_, 1, GL_FALSE, it.model.m);
    gl::BindVertexArray(it.mesh->vao);
    gl::DrawElements(GL_TRIANGLES, it.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
    shadowTriangles_ += it.mesh->indexCount / 3;
  }
  gl::Disable(GL_POLYGON_OFFSET_FILL);
}

void SceneRenderer::drawItems(const std::vector<Item*>& items, bool transparent) {
  gl::Uniform1i(loc_->transparent, transparent ? 1 : 0);
  const GpuMesh* boundMesh = nullptr;
  GLuint boundTex = ~0u;
  for (const Item* it : items) {
    const Material& m = *it->material;
    if (it->mesh != boundMesh) {
      gl::BindVertexArray(it->mesh->vao);
      boundMesh = it->mesh;
    }
    if (it->texture != boundTex) {
      gl::ActiveTexture(GL_TEXTURE0);
      gl::BindTexture(GL_TEXTURE_2D, it->texture);
      gl::Uniform1i(loc_->hasTex, it->texture ? 1 : 0);
      boundTex = it->texture;
    }
    gl::UniformMatrix4fv(loc_->model, 1, GL_FALSE, it->model.m);
    gl::Uniform4f(loc_->color, m.color.r, m.color.g, m.color.b, m.color.a);
    gl::Uniform2f(loc_->offset, m.offsetX, m.offsetY);
    gl::Uniform2f(loc_->tiling, m.tilingX, m.tilingY);
    gl::Uniform1f(loc_->emission, m.emission);
    gl::Uniform1f(loc_->worldScale, m.worldTile > 0 ? 1.0f / m.worldTile : 0.0f);
    gl::DrawElements(GL_TRIANGLES, it->mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
    triangles_ += it->mesh->indexCount / 3;
    // The software rasteriser shades nothing until it is told to start; every so many triangles it
    // is, so that its threads shade what has come while this one goes on setting up the rest.
    if (triangles_ - flushedAt_ >= kFlushTriangles) {
      gl::Flush();
      flushedAt_ = triangles_;
    }
  }
}

void SceneRenderer::drawLabels(World& world, const Mat4& viewProj, Batch2D& batch, const Shader& uiShader) {
  bool any = false;
  for (auto& op : world.objects()) {
    const GameObject& o = *op;
    if (!shown(o)) continue;
    auto* label = o.getComponent<TextLabel3D>();
    if (!label || !label->enabled() || label->text.empty()) continue;
    Mat4 model = worldMatrix(o);
    Vec3 c = model.transformPoint({});
    const std::string& text = world.engine().strings().shown(label->text, label->translate);
    if (!sphereVisible(planes_, c, label->height * text.size())) continue;
    if (!any) {
      gl::Disable(GL_CULL_FACE);
      gl::DepthMask(GL_FALSE);
      gl::Enable(GL_BLEND);
      gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      batch.begin(uiShader, viewProj);
      any = true;
    }
    // Glyphs are laid out with x right and y down; the label reads from +z, where the viewer's
    // right is the object's -x. A millimetre towards the reader keeps it off the plate it sits on.
    Mat4 glyphSpace = Mat4::trs({0, 0, 0.001f}, {}, {-1, -1, 1});
    batch.setMatrix(viewProj * model * glyphSpace);
    float em = label->height / 0.73f;  // DejaVu's capitals are 0.73 em tall
    Font& font = fonts_.bold();
    layout_.draw(batch, font, fonts_.atlas(font), text, Rect{0, 0, 0, 0}, em, label->color, 1, false);
  }
  if (any) {
    batch.flush();
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_BLEND);
  }
}

void SceneRenderer::drawSky(const Quat& camRot, float aspect) {
  float up = std::tan(std::max(camera_->fov, 1.0f) * 0.5f * kDegToRad), across = up * aspect;
  // The view mirrors x (see Mat4::view): the screen's right is the camera's -x.
  Vec3 right = camRot.rotate({-across, 0, 0}), top = camRot.rotate({0, up, 0}),
       forward = camRot.rotate({0, 0, 1});
  gl::Disable(GL_CULL_FACE);
  gl::DepthMask(GL_FALSE);
  sky_.use();
  auto put = [](GLint at, Vec3 v) { gl::Uniform3f(at, v.x, v.y, v.z); };
  put(skyLoc_.right, right);
  put(skyLoc_.up, top);
  put(skyLoc_.forward, forward);
  put(skyLoc_.zenith, look_.zenith);
  put(skyLoc_.horizon, look_.horizon);
  put(skyLoc_.sunHaze, look_.sunHaze);
  put(skyLoc_.toSun, look_.toSun);
  put(skyLoc_.sunColor, look_.sun);
  gl::Uniform1f(skyLoc_.exposure, look_.exposure);
  gl::BindVertexArray(emptyVao_);
  gl::DrawArrays(GL_TRIANGLES, 0, 3);
  ++drawCalls_;
  gl::DepthMask(GL_TRUE);
}

bool SceneRenderer::draw(World& world, int vx, int vy, int vw, int vh, Batch2D& batch,
                         const Shader& uiShader) {
  drawCalls_ = 0;
  triangles_ = shadowTriangles_ = flushedAt_ = 0;
  camera_ = nullptr;
  const GameObject* camObj = nullptr;
  const Light* light = nullptr;
  const GameObject* lightObj = nullptr;
  for (auto& op : world.objects()) {
    const GameObject& o = *op;
    if (!shown(o)) continue;
    if (auto* cam = o.getComponent<Camera>();
        cam && cam->enabled() && (!camera_ || cam->depth > camera_->depth)) {
      camera_ = cam;
      camObj = &o;
    }
    if (auto* l = o.getComponent<Light>(); l && l->enabled() && !light) {
      light = l;
      lightObj = &o;
    }
  }
  gl::Viewport(vx, vy, vw, vh);
  gl::Scissor(vx, vy, vw, vh);
  gl::Enable(GL_SCISSOR_TEST);
  if (!camera_) {
    gl::ClearColor(0.12f, 0.13f, 0.15f, 1);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl::Disable(GL_SCISSOR_TEST);
    return false;
  }

  // The camera.
  Mat4 camWorld = worldMatrix(*camObj);
  cameraPos_ = camWorld.transformPoint({});
  Quat camRot = camObj->drawnRotation();
  float aspect = vh > 0 ? static_cast<float>(vw) / vh : 1.0f;
  Mat4 proj = camera_->orthographic
                  ? Mat4::ortho(-camera_->orthoSize * aspect, camera_->orthoSize * aspect,
                                -camera_->orthoSize, camera_->orthoSize, camera_->nearClip, camera_->farClip)
                  : Mat4::perspective(camera_->fov * kDegToRad, aspect, camera_->nearClip, camera_->farClip);
  Mat4 viewProj = proj * Mat4::view(cameraPos_, camRot);
  extractPlanes(viewProj, planes_);

  // The sun, and the sky's look at the scene's hour when the sun's object carries a sky.
  Quat sunRot = lightObj ? lightObj->rotation() : Quat::euler({50, -30, 0});
  Vec3 sunDir = sunRot.rotate({0, 0, 1}).normalized();
  Color sunColor = light ? light->color : Color{1, 0.97f, 0.9f, 1};
  float intensity = light ? light->intensity : 1.0f;
  bool shadows = !light || light->shadows;
  const Sky* sky = lightObj ? lightObj->getComponent<Sky>() : nullptr;
  if (sky && !sky->enabled()) sky = nullptr;
  const Color& clear = camera_->clearColor;
  if (sky) {
    float elevation = sunElevation(sky->hour);
    look_ = skyLook(elevation, sunDir * -1.0f, {sunColor.r, sunColor.g, sunColor.b}, intensity, sky->haze,
                    sky->visibility > 0 ? sky->visibility : camera_->farClip);
    // The shadows fall from the sun where the hour puts it, though never from below a few degrees:
    // a sun on the horizon would stretch every shadow over the whole map.
    Vec3 shadowFrom = look_.toSun;
    if (shadowFrom.y < 0.2f)
      shadowFrom = (Vec3{shadowFrom.x, 0, shadowFrom.z}.normalized() * 0.98f + Vec3{0, 0.2f, 0}).normalized();
    sunDir = shadowFrom * -1.0f;
    sunRot = Quat::euler({std::asin(-sunDir.y) * kRadToDeg, std::atan2(sunDir.x, sunDir.z) * kRadToDeg, 0});
  } else {
    // A studio: the camera's clear colour is the backdrop, the haze and the sky's light.
    float sun = intensity * 0.85f;
    look_ = SkyLook{};
    look_.toSun = sunDir * -1.0f;
    look_.sun = Vec3{sunColor.r, sunColor.g, sunColor.b} * sun;
    look_.horizon = look_.zenith = {clear.r, clear.g, clear.b};
    look_.sunHaze = {0, 0, 0};
    look_.ambientSky = {0.25f + clear.r * 0.25f, 0.27f + clear.g * 0.25f, 0.3f + clear.b * 0.25f};
    look_.ambientGround = {0.2f, 0.19f, 0.17f};
    look_.exposure = 0.85f;
    look_.fogDensity = 1.5f / std::max(camera_->farClip, 1.0f);
  }
  if (camera_->orthographic) look_.fogDensity = 0;

  // Pixels a metre covers at a metre's distance (perspective) or anywhere (orthographic).
  float pixelsPerMetre = camera_->orthographic
                             ? vh / (2 * std::max(camera_->orthoSize, 1e-3f))
                             : vh / (2 * std::tan(std::max(camera_->fov, 1.0f) * 0.5f * kDegToRad));
  gather(world, pixelsPerMetre, camera_->orthographic);
  batchStatics(pixelsPerMetre, camera_->orthographic);

  // Shadows cover a square in front of the camera, moved in whole texels so that edges do not
  // shimmer as the camera moves.
  Mat4 lightViewProj;
  if (shadows) {
    Vec3 forward = camRot.rotate({0, 0, 1});
    Vec3 focus = cameraPos_ + Vec3{forward.x, 0, forward.z}.normalized() * (kShadowRange * 0.55f);
    Mat4 lightView = Mat4::view({}, sunRot);
    Vec3 ls = lightView.transformPoint(focus);
    float texel = 2 * kShadowRange / kShadowSize;
    ls.x = std::floor(ls.x / texel) * texel;
    ls.y = std::floor(ls.y / texel) * texel;
    const float depthRange = 200;  // m along the sun's path
    Mat4 lightProj = Mat4::ortho(ls.x - kShadowRange, ls.x + kShadowRange, ls.y - kShadowRange,
                                 ls.y + kShadowRange, -ls.z - depthRange, -ls.z + depthRange);
    lightViewProj = lightProj * lightView;
    GLint fbo = 0;
    gl::GetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &fbo);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthMask(GL_TRUE);
    shadowPass(lightViewProj);
    gl::BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(fbo));
    gl::Viewport(vx, vy, vw, vh);
    gl::Scissor(vx, vy, vw, vh);
    gl::Enable(GL_SCISSOR_TEST);
  }

  // Without the dome, the sky is its horizon's colour through the tone curve.
  Vec3 backdrop = sky ? toneMapped(look_.horizon * look_.exposure) : Vec3{clear.r, clear.g, clear.b};
  gl::ClearColor(backdrop.x, backdrop.y, backdrop.z, 1);
  gl::ClearDepth(1);
  gl::DepthMask(GL_TRUE);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LEQUAL);
  // Meshes are wound counter-clockwise in the engine's coordinates; the view mirrors them (see
  // Mat4::view), so their outsides reach the screen clockwise.
  gl::Enable(GL_CULL_FACE);
  gl::CullFace(GL_BACK);
  gl::FrontFace(GL_CW);

  opaque_.clear();
  transparent_.clear();
  for (Item& it : items_) {
    if (!sphereVisible(planes_, it.centre, it.radius)) continue;
    it.distance = (it.centre - cameraPos_).lengthSq();
    // A loose object whose whole bounding sphere covers less than a pixel and a half would cost a
    // full mesh for a dot the eye cannot place (a parked car's wheel half a kilometre off).
    float across = 2 * it.radius * pixelsPerMetre;
    if (!camera_->orthographic) across /= std::max(std::sqrt(it.distance), 1e-3f);
    if (!it.batch && across < kMinPixels) continue;
    (it.material->transparent || it.material->color.a < 0.999f ? transparent_ : opaque_).push_back(&it);
  }
  // The static batches first, near to far, so that the depth test turns hidden fragments away
  // before they are shaded (the software rasteriser skips the shader for a block whose every pixel
  // failed); then loose meshes by texture and mesh, as a change of either between draws costs the
  // game's thread too; the ground slabs, which everything stands on and nothing hides, last. Layers
  // laid on one another (asphalt on gravel on the ground) come top first, so that each pixel is
  // shaded once, for the layer that shows.
  std::sort(opaque_.begin(), opaque_.end(), [](const Item* a, const Item* b) {
    bool slabA = !a->batch && a->radius > StaticBatcher::kMaxRadius;
    bool slabB = !b->batch && b->radius > StaticBatcher::kMaxRadius;
    if (slabA != slabB) return slabB;
    if (slabA && a->top != b->top) return a->top > b->top;
    if (a->batch != b->batch) return a->batch;
    if (a->batch) return a->distance != b->distance ? a->distance < b->distance : a->top > b->top;
    // Loose meshes, and slabs level with each other (a line painted flush with its road), in an
    // order that holds from frame to frame, so that neither flickers over the other.
    return a->texture != b->texture ? a->texture < b->texture : a->mesh < b->mesh;
  });
  std::sort(transparent_.begin(), transparent_.end(),
            [](const Item* a, const Item* b) { return a->distance > b->distance; });

  lit_->use();
  gl::UniformMatrix4fv(loc_->viewProj, 1, GL_FALSE, viewProj.m);
  gl::UniformMatrix4fv(loc_->lightViewProj, 1, GL_FALSE, lightViewProj.m);
  gl::Uniform1i(loc_->tex, 0);
  gl::Uniform1i(loc_->shadow, 1);
  gl::Uniform1i(loc_->hasShadow, shadows ? 1 : 0);
  gl::Uniform1f(loc_->shadowTexel, 1.0f / kShadowSize);
  gl::ActiveTexture(GL_TEXTURE1);
  gl::BindTexture(GL_TEXTURE_2D, shadowTex_);
  gl::ActiveTexture(GL_TEXTURE0);
  gl::Uniform3f(loc_->sunDir, sunDir.x, sunDir.y, sunDir.z);
  auto put = [](GLint at, Vec3 v) { gl::Uniform3f(at, v.x, v.y, v.z); };
  put(loc_->sunColor, look_.sun);
  put(loc_->sky, look_.ambientSky);
  put(loc_->ground, look_.ambientGround);
  put(loc_->camPos, cameraPos_);
  put(loc_->fog, look_.horizon);
  put(loc_->sunHaze, look_.sunHaze);
  gl::Uniform1f(loc_->fogDensity, look_.fogDensity);
  gl::Uniform1f(loc_->lights, look_.lights);
  gl::Uniform1f(loc_->exposure, look_.exposure);

  drawItems(opaque_, false);
  int batchBefore = batch.drawCalls();
  drawLabels(world, viewProj, batch, uiShader);
  drawCalls_ += batch.drawCalls() - batchBefore;
  if (sky && high_ && !camera_->orthographic) drawSky(camRot, aspect);

  if (!transparent_.empty()) {
    lit_->use();
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::DepthMask(GL_FALSE);
    gl::Enable(GL_CULL_FACE);
    drawItems(transparent_, true);
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_BLEND);
  }
  gl::BindVertexArray(0);
  gl::Disable(GL_CULL_FACE);
  gl::Disable(GL_DEPTH_TEST);
  gl::Disable(GL_SCISSOR_TEST);
  return true;
}

}  // namespace zv::render
