#include "game/content/progress/auto_save_data_asset.h"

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
  if (_unsaved) {
    // The file is older than the progress: read what it could not take.
    Read(*_unsaved, file + " (kept in memory, not saved)");
    return;
  }
  std::optional<std::string> text = rs::files::ReadAll(file, rs::files::kMaxSaveBytes);
  if (!text) return;  // no save yet, or unreadable (logged): the values in memory stay
  if (!Read(*text, file)) _moveAsideBeforeSave = true;  // the damaged file is evidence
}

bool AutoSaveDataAsset::Read(std::string_view text, const std::string& source) {
  // Parsed once here to tell a file that is not a document at all from one with bad entries
  // (their keys are logged and the rest is read).
  std::string parseError;
  std::optional<nlohmann::ordered_json> json = rs::files::ParseJson(text, source, parseError);
  if (!json || !json->is_object()) {
    if (json) parseError = source + ": expected a JSON object of saved values, found " + rs::files::ShortText(*json);
    rs::log::Error("{}; keeping the values in memory", parseError);
    return false;
  }

  rs::serial::ReadResult read = rs::serial::FromJson(text, source);  // logs its own errors
  bool clean = read.Ok();
  const std::vector<Field>& fields = RuntimeFields();
  for (const auto& [key, value] : read.document) {
    auto field = std::find_if(fields.begin(), fields.end(), [&name = key](const Field& f) { return f.name == name; });
    if (field == fields.end()) {
      rs::log::Error("{}: '{}' names no saved field; ignored", source, key);
      clean = false;
      continue;
    }
    SavedValueError error;
    if (!field->load(*this, value, error)) {
      rs::log::Error("{}: '{}{}': {}; keeping the value in memory", source, key, error.path, error.message);
      clean = false;
    }
  }
  return !AfterLoad() && clean;
}

bool AutoSaveDataAsset::Save() {
  const std::string file = fullSavePath();
  rs::serial::Document document;
  for (const Field& field : RuntimeFields()) document.Set(std::string(field.name), field.save(*this));
  std::string text = rs::serial::ToJson(document) + "\n";
  if (!rs::DataFolder::SavingEnabled()) {
    _unsaved = std::move(text);  // read back by the next Load, as after a failed write
    return true;
  }
  if (_moveAsideBeforeSave) {
    // Writing over a damaged file that could not be kept aside would destroy the evidence.
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored) && !rs::files::MoveAside(file, "corrupt")) {
      rs::log::Error("{}: not saved, the damaged file could not be kept aside", file);
      return Failed(std::move(text), "the damaged save file could not be kept aside");
    }
    _moveAsideBeforeSave = false;
  }
  std::string why;
  if (!rs::files::WriteAtomic(file, text, &why)) return Failed(std::move(text), std::move(why));
  _unsaved.reset();
  _saveProblem.clear();
  _saveProblemNoticed = false;
  return true;
}

bool AutoSaveDataAsset::Failed(std::string text, std::string why) {
  _unsaved = std::move(text);
  _saveProblem = why.empty() ? "the file could not be written" : std::move(why);
  return false;
}

bool AutoSaveDataAsset::TakeSaveProblemNotice() {
  if (_saveProblem.empty() || _saveProblemNoticed) return false;
  _saveProblemNoticed = true;
  return true;
}

}  // namespace game
