// The scene renderer's draws of nothing, one state at a time (see SceneRenderer::warmUp).
#include "render/SceneRenderer.h"

namespace zv::render {

int SceneRenderer::warmUpSteps(size_t textureKinds) {
  return static_cast<int>(3 + 2 * textureKinds);
}

void SceneRenderer::warmUp(int step, Batch2D& batch, const Shader& uiShader,
                           const std::vector<GLuint>& textures) {
  // Every vertex lands on one point: triangles of no area, which the rasteriser drops once it has
  // picked (and compiled) the shader variant for them. An empty scissor box keeps out the rest.
  const Mat4 nowhere = Mat4::scale({0, 0, 0});
  const GpuMesh& box = meshes_.get("box");
  gl::Enable(GL_SCISSOR_TEST);
  gl::Scissor(0, 0, 0, 0);
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LEQUAL);
  gl::BindVertexArray(box.vao);
  if (step == 0) {
    // The shadow map's own pass.
    GLint fbo = 0;
    gl::GetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &fbo);
    gl::BindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    gl::Enable(GL_POLYGON_OFFSET_FILL);
    depth_.use();
    gl::UniformMatrix4fv(depthLightViewProj_, 1, GL_FALSE, nowhere.m);
    gl::UniformMatrix4fv(depthModel_, 1, GL_FALSE, nowhere.m);
    gl::DrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    gl::Disable(GL_POLYGON_OFFSET_FILL);
    gl::BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(fbo));
  } else if (step == 1) {
    // World labels: the text shader with the depth test on and depth writes off.
    gl::DepthMask(GL_FALSE);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batch.begin(uiShader, nowhere);
    batch.setTexture(fonts_.atlas(fonts_.bold()));
    batch.quad(0, 0, 0, 0, 0, 0, 0, 0, Color::white(), QuadMode::kText);
    batch.flush();
  } else if (step == 2) {
    // The sky: at the far plane, with the depth test on and depth writes off.
    gl::DepthMask(GL_FALSE);
    sky_.use();
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
  } else {
    // Meshes, opaque or see-through, with each kind of texture.
    bool transparent = (step - 3) % 2 == 1;
    GLuint texture = textures[static_cast<size_t>(step - 3) / 2 % textures.size()];
    gl::Enable(GL_CULL_FACE);
    if (transparent) {
      gl::Enable(GL_BLEND);
      gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    gl::DepthMask(transparent ? GL_FALSE : GL_TRUE);
    lit_->use();
    gl::UniformMatrix4fv(loc_->viewProj, 1, GL_FALSE, nowhere.m);
    gl::UniformMatrix4fv(loc_->lightViewProj, 1, GL_FALSE, nowhere.m);
    gl::UniformMatrix4fv(loc_->model, 1, GL_FALSE, nowhere.m);
    gl::Uniform1i(loc_->tex, 0);
    gl::Uniform1i(loc_->shadow, 1);
    gl::Uniform1i(loc_->hasTex, texture ? 1 : 0);
    gl::Uniform1i(loc_->transparent, transparent ? 1 : 0);
    gl::ActiveTexture(GL_TEXTURE1);
    gl::BindTexture(GL_TEXTURE_2D, shadowTex_);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, texture);
    gl::DrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
  }
  gl::DepthMask(GL_TRUE);
  gl::Disable(GL_BLEND);
  gl::Disable(GL_CULL_FACE);
  gl::Disable(GL_DEPTH_TEST);
  gl::Disable(GL_SCISSOR_TEST);
  gl::BindVertexArray(0);
}

}  // namespace zv::render
