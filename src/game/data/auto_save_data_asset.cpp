#include "game/data/auto_save_data_asset.h"

#include "platform/files/data_folder.h"
#include "platform/files/files.h"
#include "platform/files/json_text.h"
#include "platform/log/log.h"
#include "platform/serialize/serialize.h"

#include <algorithm>

namespace game {

std::string AutoSaveDataAsset::fullSavePath() const { return (rs::DataFolder::Path() / savePath).string(); }

void AutoSaveDataAsset::Load() {
  const std::string file = fullSavePath();
  std::optional<std::string> text = rs::files::ReadAll(file);
  if (!text) return;  // no save yet, or unreadable (logged): the values in memory stay

  // Parsed once here to tell a file that is not a document at all (kept aside as evidence)
  // from one with bad entries (their keys are logged and the rest is read).
  std::string parseError;
  std::optional<nlohmann::ordered_json> json = rs::files::ParseJson(*text, file, parseError);
  if (!json || !json->is_object()) {
    if (json) parseError = file + ": expected a JSON object of saved values, found " + rs::files::ShortText(*json);
    rs::log::Error("{}; keeping the values in memory", parseError);
    _moveAsideBeforeSave = true;
    return;
  }

  rs::serial::ReadResult read = rs::serial::FromJson(*text, file);  // logs its own errors
  const std::vector<Field>& fields = RuntimeFields();
  for (const auto& [key, value] : read.document) {
    auto field = std::find_if(fields.begin(), fields.end(), [&name = key](const Field& f) { return f.name == name; });
    if (field == fields.end()) {
      rs::log::Error("{}: '{}' names no saved field; ignored", file, key);
      continue;
    }
    SavedValueError error;
    if (!field->load(*this, value, error))
      rs::log::Error("{}: '{}{}': {}; keeping the value in memory", file, key, error.path, error.message);
  }
  AfterLoad();
}

bool AutoSaveDataAsset::Save() {
  const std::string file = fullSavePath();
  if (_moveAsideBeforeSave) {
    // Writing over a damaged file that could not be kept aside would destroy the evidence.
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored) && !rs::files::MoveAside(file, "corrupt")) {
      rs::log::Error("{}: not saved, the damaged file could not be kept aside", file);
      return false;
    }
    _moveAsideBeforeSave = false;
  }
  rs::serial::Document document;
  for (const Field& field : RuntimeFields()) document.Set(std::string(field.name), field.save(*this));
  return rs::files::WriteAtomic(file, rs::serial::ToJson(document) + "\n");
}

}  // namespace game
