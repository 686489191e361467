#pragma once

#include <array>
#include <string>

#include "engine/core/Geometry.h"

namespace state {

// Names of the model's parts and voice lines, as the pictures and sounds are called; found through the search
// paths, so they carry no folder.
inline const std::array<std::string, 3> modelPartNames = {"h_model_1", "h_clothes_1", "towel_on_hair_1"};
inline const std::array<std::string, 2> makeUpVoices = {"Making up is so exiting.mp3",
                                                        "Do you know the most popular make up style.mp3"};
inline const std::array<std::string, 2> dressVoices = {"Time to put on my favorite dress.mp3",
                                                       "Let's wear the beautiful dresses.mp3"};
// Eight names joined by "/".
inline const std::string praiseVoiceString =
    "Awesome.mp3/Perfect.mp3/Gorgeous.mp3/Fantastic.mp3/Um.mp3/Yeah 1.mp3/Yeah 2.mp3/Wow.mp3";
inline const std::array<std::string, 2> spaVoices = {"I want to have a SPA.mp3", "The SPA is so much fun.mp3"};
inline const std::array<std::string, 2> photoVoices = {"Can't wait to take a photo.mp3",
                                                       "Let's start to take a photo.mp3"};
// %s: a model or category name, %d: a number.
inline const std::array<std::string, 3> picturePathFormats = {"model/%s.png", "model/%d/%s.png", "dress/%s/%d.png"};
inline const std::array<engine::Size, 4> resourceSizes = {engine::Size{480, 320}, engine::Size{480, 320},
                                                          engine::Size{1024, 768}, engine::Size{2048, 1536}};

}  // namespace state
