#include "render/StaticBatcher.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zv::render {

namespace {

// Compares bits, with no tolerance, so the smallest drift counts as a move.
bool sameMatrix(const Mat4& a, const Mat4& b) {
  return std::memcmp(a.m, b.m, sizeof a.m) == 0;
}

uint8_t tint(uint8_t channel, float factor) {
  return static_cast<uint8_t>(std::lround(std::clamp(channel * factor, 0.0f, 255.0f)));
}

// Bakes a member into a batch's mesh.
void append(MeshData& into, const MeshData& mesh, const Mat4& model, const Material& mat) {
  auto base = static_cast<uint32_t>(into.vertices.size());
  for (Vertex v : mesh.vertices) {
    Vec3 p = model.transformPoint({v.px, v.py, v.pz});
    Vec3 n = model.transformDir({v.nx, v.ny, v.nz});
    v.px = p.x, v.py = p.y, v.pz = p.z;
    v.nx = n.x, v.ny = n.y, v.nz = n.z;
    v.u = v.u * mat.tilingX + mat.offsetX;
    v.v = v.v * mat.tilingY + mat.offsetY;
    if (v.a > 191) v.r = tint(v.r, mat.color.r), v.g = tint(v.g, mat.color.g), v.b = tint(v.b, mat.color.b);
    into.vertices.push_back(v);
  }
  for (uint32_t i : mesh.indices) into.indices.push_back(base + i);
}

}  // namespace

float StaticBatcher::roundRadius(const std::string& mesh, const Mat4& m) {
  auto col = [&](int c) { return Vec3{m.at(0, c), m.at(1, c), m.at(2, c)}.length(); };
  return 0.5f * std::max(col(roundAboutX(mesh) ? 1 : 0), col(2));
}

StaticBatcher::Look StaticBatcher::lookOf(const Material& m) {
  return {m.color, m.offsetX, m.offsetY, m.tilingX, m.tilingY, m.emission, m.worldTile, m.transparent};
}

// The centre must be finite because keyOf converts it to an int, which is undefined for infinity
// or NaN.
bool StaticBatcher::batchable(const Source& s) const {
  const Material& m = *s.material;
  return !m.transparent && m.color.a >= 0.999f && s.radius <= kMaxRadius && std::isfinite(s.centre.x) &&
         std::isfinite(s.centre.z);
}

StaticBatcher::Key StaticBatcher::keyOf(const Source& s) const {
  return {static_cast<int>(std::floor(s.centre.x / kCell)),
          static_cast<int>(std::floor(s.centre.z / kCell)),
          s.texture,
          s.material->emission,
          s.material->worldTile,
          s.castShadows};
}

void StaticBatcher::clear() {
  for (auto& [key, slot] : slots_) {
    releaseMesh(slot.batch.mesh);
    releaseMesh(slot.batch.farMesh);
  }
  slots_.clear();
  members_.clear();
  live_.clear();
}

void StaticBatcher::drop(const Key& key) {
  auto it = slots_.find(key);
  if (it == slots_.end()) return;
  for (const void* id : it->second.members)
    if (auto m = members_.find(id); m != members_.end()) m->second.inBatch = false;
  releaseMesh(it->second.batch.mesh);
  releaseMesh(it->second.batch.farMesh);
  slots_.erase(it);
}

const MeshData& StaticBatcher::cpuMesh(const std::string& name, Detail detail) {
  auto key = std::make_pair(name, detail);
  auto it = meshes_.find(key);
  if (it != meshes_.end()) return it->second;
  MeshData data;
  buildMesh(name, data, detail);  // an unknown name is a box here too, as the renderer draws it
  return meshes_.emplace(std::move(key), std::move(data)).first->second;
}

size_t StaticBatcher::build(const Key& key, const std::vector<const Source*>& parts) {
  Slot slot;
  MeshData data;
  Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  float farRound = 0;  // m: the largest round radius a far mesh draws coarser
  std::vector<const Source*> members;
  for (const Source* s : parts) {
    const MeshData& mesh = cpuMesh(*s->mesh, Detail::Full);
    if (data.vertices.size() + mesh.vertices.size() > kMaxVertices) break;
    append(data, mesh, s->model, *s->material);
    lo = {std::min(lo.x, s->centre.x - s->radius), std::min(lo.y, s->centre.y - s->radius),
          std::min(lo.z, s->centre.z - s->radius)};
    hi = {std::max(hi.x, s->centre.x + s->radius), std::max(hi.y, s->centre.y + s->radius),
          std::max(hi.z, s->centre.z + s->radius)};
    if (hasFarDetail(*s->mesh)) farRound = std::max(farRound, roundRadius(*s->mesh, s->model));
    slot.members.push_back(s->id);
    members.push_back(s);
  }
  if (slot.members.size() < 2) return data.vertices.size();  // one mesh draws as cheaply on its own
  slot.batch.mesh = uploadMesh(data);

  // Where the far mesh may stand in (farScale); a member of bounding radius r covers 2 p r there.
  float scale = farScale(farRound);
  if (scale > 0) {
    MeshData far;
    for (const Source* s : members)
      if (2 * s->radius >= kSpeckPixels * scale)
        append(far, cpuMesh(*s->mesh, Detail::Far), s->model, *s->material);
    // A far mesh is worth its memory only when it saves a good share of the triangles.
    if (far.indices.size() * 4 < data.indices.size() * 3) {
      slot.batch.farScale = scale;
      slot.batch.farMesh = uploadMesh(far);  // maybe empty: nothing of the patch shows from afar
    }
  }
  slot.batch.texture = std::get<2>(key);
  slot.batch.material.emission = std::get<3>(key);
  slot.batch.material.worldTile = std::get<4>(key);
  slot.batch.castShadows = std::get<5>(key);
  slot.batch.centre = (lo + hi) * 0.5f;
  slot.batch.radius = (hi - lo).length() * 0.5f;
  for (const void* id : slot.members) {
    Member& m = members_[id];
    m.inBatch = true;
    m.key = key;
  }
  slots_.emplace(key, std::move(slot));
  return data.vertices.size();
}

void StaticBatcher::update(const std::vector<Source>& sources, std::vector<char>& drawnByBatch) {
  ++frame_;
  drawnByBatch.assign(sources.size(), 0);
  // Who changed since last frame: a changed member takes its batch down with it.
  for (const Source& s : sources) {
    Member& m = members_[s.id];
    Look look = lookOf(*s.material);
    bool same = m.seen + 1 == frame_ && m.mesh == *s.mesh && m.texture == s.texture && m.look == look &&
                sameMatrix(m.model, s.model);
    if (!same) {
      if (m.seen != 0 && m.changes < kMaxChanges) ++m.changes;
      if (m.inBatch) drop(m.key);
      m.mesh = *s.mesh;
      m.model = s.model;
      m.look = look;
      m.texture = s.texture;
      m.still = 0;
    } else if (m.still < kSettleFrames) {
      ++m.still;
    }
    m.seen = frame_;
  }
  // Members not drawn this frame (hidden, removed) take their batches down too; the ones long gone
  // are forgotten, since a new renderer may later reuse the address.
  std::vector<Key> gone;
  for (auto it = members_.begin(); it != members_.end();) {
    if (it->second.seen == frame_) {
      ++it;
      continue;
    }
    if (it->second.inBatch) gone.push_back(it->second.key);
    it = members_.erase(it);
  }
  for (const Key& k : gone) drop(k);

  // Settled meshes outside any batch are baked, per key, together with the key's current batch.
  std::map<Key, std::vector<const Source*>> fresh;
  for (const Source& s : sources) {
    const Member& m = members_[s.id];
    if (!m.inBatch && m.still >= kSettleFrames && m.changes < kMaxChanges && batchable(s))
      fresh[keyOf(s)].push_back(&s);
  }
  // A few at a time: a level's whole set settles in the same frame, and baking it at once cost that
  // frame 15 ms. The rest draw one by one for a frame or two more, as they did until now.
  size_t baked = 0;
  for (auto& [key, parts] : fresh) {
    if (baked >= kBakeVerticesPerFrame) break;
    if (auto it = slots_.find(key); it != slots_.end()) {
      for (const Source& s : sources)
        if (const Member& m = members_[s.id]; m.inBatch && m.key == key) parts.push_back(&s);
      drop(key);
    }
    baked += build(key, parts);
  }

  live_.clear();
  for (auto& [key, slot] : slots_) live_.push_back(&slot.batch);
  for (size_t i = 0; i < sources.size(); ++i) drawnByBatch[i] = members_[sources[i].id].inBatch ? 1 : 0;
}

}  // namespace zv::render
