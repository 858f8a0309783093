#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/play.h"

// The gallery's scenes are written as tests, so that --gtest_filter picks among them. Each plays the real game up to
// some moment and takes a picture of it. They need a display; `make gallery` brings its own.

namespace tw {

/// Saves the last frame as gallery/screens/<name>.png in the build folder.
void shoot(const DrawList& picture, const std::string& name);

/// A scene that is played once in each language: `TEST_P(Screen, menu) { play.launch(); shoot("menu"); }`
class Screen : public testing::TestWithParam<const char*> {
protected:
    void shoot(const std::string& name) { tw::shoot(play.picture(), name + "-" + GetParam()); }

    Play play{{.language = GetParam()}};
};

}  // namespace tw
