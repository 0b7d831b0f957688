#pragma once
// A data asset that keeps its RuntimeData fields in a file of the persistent data folder.
//
// The file is one document of the typed-value serializer: the saved fields by name, in
// declaration order. Damage never costs more than the damaged part:
//  - a file that cannot be parsed is logged and the values in memory are kept;
//  - a key that names no field, or a value that does not have its field's type, is logged with
//    the file and the key; that field keeps its value in memory and every other key is read;
//  - a value out of its range is put right by AfterLoad, logged;
//  - a file with any such fault is moved aside ("<file>.corrupt-<time>") before the next save
//    writes over it;
//  - a failed write is logged and leaves the previous file whole (written atomically); what it
//    would have written is kept in memory and read by the next Load() in place of the older
//    file, so progress made while the storage is full or read-only is not lost while the game
//    runs. SaveProblem() says why, for the player.
#include "game/content/signals/runtime_data.h"
#include "platform/core/ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class AutoSaveDataAsset : public rs::Tracked {
 public:
  // File name of the save file, relative to the persistent data folder.
  std::string savePath;

  // The persistent data folder, "/", then savePath.
  std::string fullSavePath() const;

  // Reads the save file (or what the last failed save kept) into the saved fields; without
  // either nothing changes.
  void Load();
  // Writes the saved fields, replacing the earlier file. False (logged) when nothing was written.
  bool Save();

  // Why the last save failed ("No space left on device"); empty once a save succeeds.
  const std::string& SaveProblem() const { return _saveProblem; }
  // True once for each run of failed saves, so the player is told once.
  bool TakeSaveProblemNotice();

 protected:
  using Field = RuntimeDataField<AutoSaveDataAsset>;
  // The saved fields of the actual asset type, in declaration order.
  virtual const std::vector<Field>& RuntimeFields() const = 0;
  // Runs after Load() has read a file: puts right what a hand-edited or old file can break.
  // True when something needed putting right (each repair is logged).
  virtual bool AfterLoad() { return false; }

 private:
  // Reads one saved document; true when it had no fault at all.
  bool Read(std::string_view text, const std::string& source);
  bool Failed(std::string text, std::string why);

  bool _moveAsideBeforeSave = false;
  std::optional<std::string> _unsaved;  // what the last failed save would have written
  std::string _saveProblem;
  bool _saveProblemNoticed = false;
};

}  // namespace game
