/*
 * Converts one purchase record to and from its saved form. Reading is strict: a missing,
 * unreadable or extra field fails the whole record.
 */
#include "game/content/progress/purchase_progress.h"

namespace game {
namespace {

constexpr std::string_view kRecordType = "PurchaseProgress";

template <typename T>
bool ReadField(const rs::serial::Dictionary& fields, std::string_view name, T& out, SavedValueError& error) {
  const rs::serial::Value* value = fields.Find(name);
  if (!value) {
    error.message = "missing '" + std::string(name) + "'";
    return false;
  }
  if (FromSaved(*value, out, error)) return true;
  // The path grows from the inside out: each level puts its own name before what the inner read
  // left, so a bad amount gives ".currentMoney".
  error.path = "." + std::string(name) + error.path;
  return false;
}

}  // namespace

rs::serial::Value ToSaved(const PurchaseProgress& progress) {
  rs::serial::Dictionary fields;
  fields.Set("weaponPartType", ToSaved(progress.weaponPartType));
  fields.Set("currentMoney", ToSaved(progress.currentMoney));
  return rs::serial::Value::Record(std::string(kRecordType), std::move(fields));
}

bool FromSaved(const rs::serial::Value& saved, PurchaseProgress& out, SavedValueError& error) {
  const rs::serial::Dictionary* fields = rs::serial::GetRecord(saved, kRecordType, &error.message);
  if (!fields) return false;
  // Fields go into a local first, so a failed read leaves out untouched.
  PurchaseProgress read;
  if (!ReadField(*fields, "weaponPartType", read.weaponPartType, error) ||
      !ReadField(*fields, "currentMoney", read.currentMoney, error))
    return false;
  // Both fields are known to be present here, so this loop only looks for extras.
  for (const auto& [name, value] : *fields) {
    if (name != "weaponPartType" && name != "currentMoney") {
      error.message = "PurchaseProgress has no field '" + name + "'";
      return false;
    }
  }
  out = read;
  return true;
}

}  // namespace game
