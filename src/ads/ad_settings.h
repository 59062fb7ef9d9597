#pragma once
// The house video's configuration (data/settings/ads.json). NOGGLE_NO_VIDEO=1 in the environment (the
// --no-video option) switches videos off whatever the file says.
#include <string>
#include <vector>

namespace ads {

struct Words {
  std::string english, spanish;
  const std::string& inCurrentLanguage() const;
};

struct AdSettings {
  bool video = true;          // false: the client never has a video ready
  float warmUpSeconds = 2;    // from a preload request to a ready video
  int videoSeconds = 6;       // the clip's length
  Words title;                // the clip's heading
  std::vector<Words> tips;    // one a showing, in turn
};

// Every problem is added to errors as "settings/ads.json: field: what is wrong"; defaults stand in.
AdSettings readAdSettings(std::vector<std::string>& errors);
// As the game reads them: problems go to the diagnostic log once, and the environment switch applies.
AdSettings adSettings();

}  // namespace ads
