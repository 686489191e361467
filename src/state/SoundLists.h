/*
 * Defines the sound lists as inline constants, so all source files that include the header share
 * one copy of each vector. The lists differ in length, so an index has to be bounded by the size()
 * of the list it is used on.
 */
#pragma once

#include <string>
#include <vector>

namespace state {

// Sound lists of the activities, as resource paths. Of these only the praise voices after an item is chosen are
// played so far.
inline const std::vector<std::string> bgMusicList = {"sound/bg/a-girls-portrait.mp3", "sound/bg/happygolucky.mp3",
                                                     "sound/bg/farewell.mp3"};
// One sound per photo scene: index 0 is the wedding, 1 the forest, 2 the night sky. Reordering the
// entries changes what a stored index means.
inline const std::vector<std::string> photoSceneSounds = {"sound/model/photo/photo_wedding_scene.mp3",
                                                          "sound/model/photo/photo_forest_scene.mp3",
                                                          "sound/model/photo/photo_nightsky_scene.mp3"};
// The spaces and exclamation marks belong to the file names, and not every name has the mark.
inline const std::vector<std::string> nailPraiseVoices = {
    "sound/nail/voice/Adorable!.mp3", "sound/nail/voice/Excellent!.mp3", "sound/nail/voice/Fantastic!.mp3",
    "sound/nail/voice/Looks great.mp3", "sound/nail/voice/Perfect!.mp3"};
// Capitals vary from name to name and must match the files where the file system is
// case-sensitive.
inline const std::vector<std::string> itemCommentVoices = {
    "sound/item/this is that great.mp3", "sound/item/i love the style.mp3",
    "sound/item/I still want to try something else.mp3", "sound/item/It looks good together.mp3",
    "sound/item/not bad looking.mp3"};
// Some tools have numbered variants and others a single file, so a path can't be built from a tool
// name and a number alone.
inline const std::vector<std::string> makeUpToolSounds = {
    "sound/makeup/makeup_blusher1.mp3", "sound/makeup/makeup_blusher2.mp3", "sound/makeup/makeup_brow1.mp3",
    "sound/makeup/makeup_brow2.mp3",    "sound/makeup/makeup_eyelash.mp3",  "sound/makeup/makeup_eyelash1.mp3",
    "sound/makeup/makeup_gloss.mp3",    "sound/makeup/makeup_hearwear.mp3", "sound/makeup/makeup_rouge.mp3",
    "sound/makeup/makeup_shadow1.mp3",  "sound/makeup/makeup_shadow2.mp3",  "sound/makeup/makeup_shadow3.mp3"};
inline const std::vector<std::string> hairVoices = {"sound/hair/favoritehairstyle.mp3", "sound/hair/followfashion.mp3",
                                                    "sound/hair/gorgeous.mp3", "sound/hair/goodtest.mp3"};
// The first two entries are variants of one sound, so positions here don't match tools one to one.
inline const std::vector<std::string> spaToolSounds = {"sound/spa/spa_faceclean1.mp3", "sound/spa/spa_faceclean2.mp3",
                                                       "sound/spa/spa_facialmask.mp3", "sound/spa/spa_scrub.mp3"};
// The last one really has no extension.
inline const std::vector<std::string> itemPraiseVoices = {"sound/item/Awesome.mp3",     "sound/item/Fantastic.mp3",
                                                          "sound/item/good choice.mp3", "sound/item/I love it.mp3",
                                                          "sound/item/Perfect.mp3",     "sound/item/so cute"};

}  // namespace state
