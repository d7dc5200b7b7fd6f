/*
 * Keeps the stored values in a hash map beside a list of the rows changed since the last
 * clearDirty(). Writes compare first, then update the row and put it on the list; load() fills
 * rows without listing them. A row's dirty flag says whether it is already listed.
 */
#include "engine/store/StoreTable.h"

#include <algorithm>

namespace zv {

const StoreTable::Value* StoreTable::find(std::string_view key) const {
  auto it = rows_.find(key);
  return it == rows_.end() ? nullptr : &it->second;
}

int32_t StoreTable::readInt(std::string_view key) const {
  const Value* v = find(key);
  // A missing key and a key holding a string both read as 0.
  return v && !v->isString ? v->intValue : 0;
}

std::string StoreTable::readString(std::string_view key) const {
  const Value* v = find(key);
  return v && v->isString ? v->stringValue : std::string();
}

void StoreTable::writeInt(std::string_view key, int32_t value) {
  auto it = rows_.find(key);
  if (it != rows_.end() && !it->second.isString && it->second.intValue == value) return;
  // A new key is stored and marked dirty even when the value is 0.
  if (it == rows_.end()) it = rows_.try_emplace(std::string(key)).first;
  Value& v = it->second;
  v.isString = false;
  v.intValue = value;
  v.stringValue.clear();
  markDirty(*it);
}

void StoreTable::writeString(std::string_view key, std::string_view value) {
  auto it = rows_.find(key);
  if (it != rows_.end() && it->second.isString && it->second.stringValue == value) return;
  if (it == rows_.end()) it = rows_.try_emplace(std::string(key)).first;
  Value& v = it->second;
  v.isString = true;
  v.intValue = 0;
  v.stringValue.assign(value);
  markDirty(*it);
}

void StoreTable::load(std::string key, Value value) {
  value.dirty = false;
  rows_.insert_or_assign(std::move(key), std::move(value));
}

void StoreTable::markDirty(Row& row) {
  // Writing 1 and then 2 lists the row once, and forEachDirty() passes 2.
  if (row.second.dirty) return;
  row.second.dirty = true;
  dirty_.push_back(&row);
}

void StoreTable::clearDirty() {
  // A flag left set would keep the row's next change off the list.
  for (Row* row : dirty_) row->second.dirty = false;
  dirty_.clear();
}

std::vector<StoreEntry> StoreTable::entries() const {
  std::vector<StoreEntry> out;
  out.reserve(rows_.size());
  for (const auto& [key, v] : rows_) out.push_back({key, v.isString, v.intValue, v.stringValue});
  // Hash map order is unspecified; sorting by key makes the result repeatable.
  std::sort(out.begin(), out.end(), [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });
  return out;
}

}  // namespace zv
