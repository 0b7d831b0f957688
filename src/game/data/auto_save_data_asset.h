#pragma once
// A data asset that keeps its RuntimeData fields in a file of the persistent data folder.
//
// The file is one document of the typed-value serializer: the saved fields by name, in
// declaration order. Damage never costs more than the damaged part:
//  - a file that cannot be parsed is logged, the values in memory are kept, and the file is
//    moved aside ("<file>.corrupt-<time>") before the next save writes over it;
//  - a key that names no field, or a value that does not have its field's type, is logged with
//    the file and the key; that field keeps its value in memory and every other key is read;
//  - a failed write is logged and leaves the previous file whole (written atomically).
#include "game/signals/runtime_data.h"
#include "platform/core/ref.h"

#include <string>
#include <vector>

namespace game {

class AutoSaveDataAsset : public rs::Tracked {
 public:
  // File name of the save file, relative to the persistent data folder.
  std::string savePath;

  // The persistent data folder, "/", then savePath.
  std::string fullSavePath() const;

  // Reads the save file into the saved fields; without a file nothing changes.
  void Load();
  // Writes the saved fields, replacing the earlier file. False (logged) when nothing was written.
  bool Save();

 protected:
  using Field = RuntimeDataField<AutoSaveDataAsset>;
  // The saved fields of the actual asset type, in declaration order.
  virtual const std::vector<Field>& RuntimeFields() const = 0;
  // Runs after Load() has read a file: puts right what a hand-edited or old file can break.
  virtual void AfterLoad() {}

 private:
  bool _moveAsideBeforeSave = false;
};

}  // namespace game
