/*
 * Loads a JSON catalogue of sprites, validates it and keeps the definitions by name. The text
 * passes through a parser that also notes repeated names, then one reader per entry fills a
 * definition and adds its problems to the caller's error list. An entry with a problem is left out
 * while sound ones are still stored, so a load that returns false may have added sprites. For
 * picture files only their presence is checked here, not their contents.
 */
#include "engine/media/sprite_catalog.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/media/json_text.h"
#include <set>

#include "engine/media/file_access.h"

namespace engine {
namespace {

using json = nlohmann::json;

// The order decides which source is named as the first one when an entry has several.
const std::vector<std::string> kSourceKeys = {"svg", "png", "emoji", "shape"};
const std::vector<std::string> kShapeKeys = {"fill", "stroke", "strokeWidth", "radius"};
const std::vector<std::string> kShapes = {"rect", "roundrect", "circle"};

bool contains(const std::vector<std::string>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

std::string listed(const std::vector<std::string>& list) {
  std::string out;
  for (const std::string& word : list) out += (out.empty() ? "" : ", ") + word;
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
bool parseColor(const std::string& text, Color& color) {
  // The length test leaves an even number of digits, so text[i + 1] below stays in range.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  // Collected aside so that a bad digit leaves color untouched. "#FF8000" gives 1, 128/255 and 0,
  // and alpha keeps its starting 1.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    channels[c] = (hi * 16 + lo) / 255.0f;
  }
  color = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

std::string resolvedPath(const std::filesystem::path& folder, const std::string& relative) {
  // The overload with an error code does not throw when the current folder cannot be determined;
  // the empty path it returns then fails the existence check.
  std::error_code ignored;
  return std::filesystem::absolute(folder / relative, ignored).lexically_normal().generic_string();
}

// Checks one entry of "sprites" and fills def; every problem is reported, not just the first.
class EntryReader {
 public:
  EntryReader(const std::string& file, const std::filesystem::path& folder, const std::string& name,
              std::vector<std::string>& errors)
      : file_(file), folder_(folder), errors_(errors) {
    def_.name = name;
    def_.stroke = Color{0, 0, 0, 1};
  }

  // Carries on after a failed step so that an author sees the entry's problems in one run. Only an
  // entry that is no object stops it, since it has no fields to look up.
  bool read(const json& entry) {
    if (def_.name.empty()) problem("name", "must not be empty");
    if (!entry.is_object()) {
      problem("entry", "must be an object like {\"svg\": \"sprites/x.svg\", \"size\": [100, 100]}");
      return false;
    }
    readSource(entry);
    readSize(entry);
    // Has to follow readSource, which sets the kind that decides whether shape fields are allowed.
    readShapeFields(entry);
    for (const auto& [key, value] : entry.items())
      if (!contains(kSourceKeys, key) && !contains(kShapeKeys, key) && key != "size") problem(key, "unknown field");
    return ok_;
  }

  const SpriteDef& def() const { return def_; }

 private:
  // The one place that clears ok_, so a reported problem and a rejected entry go together. It
  // returns void, which lets callers report and leave with a single return statement.
  void problem(const std::string& field, const std::string& what) {
    errors_.push_back(file_ + ": sprite '" + def_.name + "': " + field + ": " + what);
    ok_ = false;
  }

  void readSource(const json& entry) {
    std::vector<std::string> present;
    for (const std::string& key : kSourceKeys)
      if (entry.contains(key)) present.push_back(key);
    if (present.empty()) return problem("source", "needs one of " + listed(kSourceKeys));
    // With svg, png and emoji all present this reports png and emoji, both against svg. No kind or
    // source is then chosen.
    for (size_t i = 1; i < present.size(); ++i)
      problem(present[i], "a sprite takes exactly one source, but it also has '" + present[0] + "'");
    if (present.size() > 1) return;

    const std::string& key = present[0];
    const json& value = entry[key];
    if (!value.is_string() || value.get<std::string>().empty()) return problem(key, "must be a non-empty string");
    def_.source = value.get<std::string>();
    if (key == "svg" || key == "png") return readFileSource(key);
    if (key == "emoji") {
      def_.kind = SpriteDef::Kind::Emoji;
      return;
    }
    def_.kind = SpriteDef::Kind::Shape;
    if (!contains(kShapes, def_.source))
      problem("shape", "unknown shape '" + def_.source + "' (known: " + listed(kShapes) + ")");
  }

  void readFileSource(const std::string& key) {
    def_.kind = key == "svg" ? SpriteDef::Kind::Svg : SpriteDef::Kind::Png;
    // Judges the path as the catalogue wrote it, so it must run before resolvedPath turns it into
    // an absolute one.
    if (!staysInside(def_.source))
      return problem(key, "'" + def_.source + "' is outside the catalogue's folder; name pictures from there down");
    def_.source = resolvedPath(folder_, def_.source);
    if (!fileExists(def_.source)) problem(key, "no such file: " + def_.source);
  }

  void readSize(const json& entry) {
    if (!entry.contains("size")) return problem("size", "missing; needs [width, height] in UI units");
    const json& size = entry["size"];
    // The order of the tests matters: the elements are looked at only once there are exactly two,
    // and get<float>() runs only on numbers, since it throws on other types.
    bool valid = size.is_array() && size.size() == 2 && size[0].is_number() && size[1].is_number() &&
                 size[0].get<float>() > 0 && size[1].get<float>() > 0;
    if (!valid) return problem("size", "needs two positive numbers [width, height], got " + size.dump());
    def_.width = size[0].get<float>();
    def_.height = size[1].get<float>();
  }

  void readShapeFields(const json& entry) {
    // readSource leaves the kind at its default when it stops early, so the entry must really have
    // a "shape" key as well.
    bool shape = def_.kind == SpriteDef::Kind::Shape && entry.contains("shape");
    for (const std::string& key : kShapeKeys) {
      if (!entry.contains(key)) continue;
      if (!shape) {
        problem(key, "only shape sprites take this field");
        continue;
      }
      const json& value = entry[key];
      // The chosen member is passed by reference and written only when the value is valid, so a
      // bad value leaves the default in place.
      if (key == "fill" || key == "stroke")
        readColor(key, value, key == "fill" ? def_.fill : def_.stroke);
      else
        readLength(key, value, key == "radius" ? def_.radius : def_.strokeWidth);
    }
    if (shape && entry.contains("radius") && def_.source != "roundrect")
      problem("radius", "only a roundrect has corners to round");
  }

  void readColor(const std::string& key, const json& value, Color& color) {
    if (!value.is_string() || !parseColor(value.get<std::string>(), color))
      problem(key, value.dump() + " is not a colour; use \"#RRGGBB\" or \"#RRGGBBAA\"");
  }

  void readLength(const std::string& key, const json& value, float& length) {
    if (!value.is_number() || value.get<float>() < 0) return problem(key, "needs a number >= 0, got " + value.dump());
    length = value.get<float>();
  }

  // The file name, folder and error list are references to the caller's objects, which must
  // outlive the reader.
  const std::string& file_;
  const std::filesystem::path& folder_;
  std::vector<std::string>& errors_;
  SpriteDef def_;
  bool ok_ = true;
};

// Parses the catalogue and notes sprite names written twice in it (JSON itself would keep only the last).
json parseCatalogue(const std::string& text, std::vector<std::string>& repeatedNames) {
  std::string topKey;
  std::set<std::string> seen;
  // The parser calls this as it meets each key, before a repeated one overwrites its predecessor.
  // Depth 1 is a key of the top-level object and depth 2 a key one object further in, so topKey
  // tells whether a name belongs to "sprites".
  auto noteKeys = [&](int depth, json::parse_event_t event, json& parsed) {
    if (event != json::parse_event_t::key) return true;
    if (depth == 1) topKey = parsed.get<std::string>();
    // insert reports false for a name already seen. In {"sprites": {"a": {}, "b": {}, "a": {}}}
    // "a" is noted once; a third "a" would note it again.
    if (depth == 2 && topKey == "sprites" && !seen.insert(parsed.get<std::string>()).second)
      repeatedNames.push_back(parsed.get<std::string>());
    // Returning false would make the parser discard the value, so the callback only watches.
    return true;
  };
  return json::parse(text, noteKeys);
}

}  // namespace

bool SpriteCatalog::load(const std::string& jsonPath, std::vector<std::string>& errors) {
  std::optional<std::string> text = readWholeFile(jsonPath);
  if (!text) {
    errors.push_back(jsonPath + ": cannot read the sprite catalogue");
    return false;
  }
  json root;
  std::vector<std::string> repeatedNames;
  try {
    root = parseCatalogue(*text, repeatedNames);
  } catch (const json::exception& e) {  // a syntax error, or a number past any double (1e999)
    errors.push_back(jsonPath + ": " + describeJsonError(e));
    return false;
  }
  // The tests run left to right: root is known to be an object holding the key before operator[]
  // is used, which would otherwise insert a null entry or throw.
  if (!root.is_object() || !root.contains("sprites") || !root["sprites"].is_object()) {
    errors.push_back(jsonPath + ": sprites: missing; the file needs {\"sprites\": {\"name\": {...}}}");
    return false;
  }

  // The list may already hold errors from earlier files, so success is judged by whether this load
  // added more.
  size_t errorsBefore = errors.size();
  for (const auto& [key, value] : root.items())
    if (key != "sprites") errors.push_back(jsonPath + ": " + key + ": unknown field");
  for (const std::string& name : repeatedNames)
    errors.push_back(jsonPath + ": sprite '" + name + "': name: defined more than once; only the last is kept");

  std::filesystem::path folder = std::filesystem::path(jsonPath).parent_path();
  // The JSON library keeps object keys sorted, so entries are read, and their errors listed, by
  // name and not in the order of the file.
  for (const auto& [name, entry] : root["sprites"].items()) {
    EntryReader reader(jsonPath, folder, name, errors);
    if (reader.read(entry)) sprites_.emplace(name, reader.def());  // emplace keeps an earlier load's entry
  }
  return errors.size() == errorsBefore;
}

// Returns null for an unknown name. The pointer leads into the catalogue's own entry, so it must
// not be used after clear().
const SpriteDef* SpriteCatalog::find(const std::string& name) const {
  auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : &found->second;
}

std::vector<std::string> SpriteCatalog::names() const {
  std::vector<std::string> out;
  for (const auto& entry : sprites_) out.push_back(entry.first);
  return out;
}

// Needed before reloading changed definitions, because load() does not replace a name that is
// already present.
void SpriteCatalog::clear() { sprites_.clear(); }

}  // namespace engine
