/*
 * Funnels global and placed sounds through play, which picks the variant and passes on whether
 * sounds are enabled; the placed kind only adds a listener and a source.
 */
#include "core/play_sound.h"

namespace tw {
namespace {

constexpr double full_volume_range = 256;

void play(Game& game, Playback playback, Variants among) {
    // The upper bound is included, so first 2 and count 3 pick variant 2, 3 or 4, and a count of 1
    // leaves just the first.
    playback.variant = among.first + game.random.whole(0, among.count - 1);
    game.audio.play(playback, game.enable_sounds);
}

}  // namespace

void SND_play_global(Game& game, const Sound& sound, double pitch) {
    play(game, {.sound = &sound, .pitch = pitch}, {.count = sound.variants()});
}

void SND_play_pony(const Object& caller, const Sound& sound, double extra_range, double pitch) {
    SND_play_pony(caller, sound, extra_range, pitch, {.count = sound.variants()});
}

void SND_play_pony(const Object& caller, const Sound& sound, double extra_range, double pitch, Variants among) {
    Game& game = caller.game;
    if (game.enable_sounds) game.audio.place_listener(game.camera);
    const SoundSource source{caller.pos, full_volume_range, full_volume_range + extra_range};
    play(game, {.sound = &sound, .pitch = pitch, .source = source}, among);
}

}  // namespace tw
