#pragma once
// Saved data as JSON whose values carry their types, so a reader gets back exactly what was
// written and a damaged or hand-edited value is caught by name.
//
// The dialect: a document is a JSON object; every entry, array item and record field is a typed
// value, an object with "type" and "value" (enums, arrays and records also name their type):
//
//   {
//     "currentLevel": {"type": "int", "value": 3},
//     "musicVolume":  {"type": "float", "value": 0.5},
//     "tutorialDone": {"type": "bool", "value": true},
//     "playerName":   {"type": "string", "value": "Ada"},
//     "weapon":       {"type": "enum", "enum": "WeaponKind", "value": 1},
//     "scores":       {"type": "array", "element": "int",
//                      "value": [{"type": "int", "value": 120}, {"type": "int", "value": 95}]},
//     "progress":     {"type": "record", "record": "LevelProgress",
//                      "value": {"stars": {"type": "int", "value": 2}}}
//   }
//
// An int is a whole number in the int32 range. A float is any number; floats are written with
// the fewest digits that read back to the same float, and "nan", "inf", "-inf" as strings. An
// array's "element" is the type name of every item: "int", "float", "bool", "string", "array",
// or an enum's or record's name. Keys, fields and items keep their order. Other members of a
// typed value are ignored.
#include "platform/serialize/value.h"

#include <string>
#include <string_view>
#include <vector>

namespace rs::serial {

// Pretty-printed (two spaces), entries in insertion order.
std::string ToJson(const Document& document);

struct ReadResult {
  Document document;                // every top-level entry that read cleanly
  std::vector<std::string> errors;  // one line each, naming the source; already logged
  bool Ok() const { return errors.empty(); }
};

// Never throws. Broken JSON gives an empty document and one error with the line, column and byte
// of the fault. An entry whose typed value is malformed anywhere inside is left out with an error
// naming its path (e.g. "save.json: 'progress.stars': ..."); the other entries are still read.
ReadResult FromJson(std::string_view text, std::string_view sourceName);

}  // namespace rs::serial
