/*
 * Walks through the menu, the creation screen, a tip, the talk and release panels and the speech
 * bubbles, with a picture at each stop. Within a scene the steps build on one another: a tap opens
 * the next screen from the one before, so a tap left out changes the pictures after it.
 */
#include "art/hud.h"
#include "art/menu.h"
#include "core/choice_icons.h"
#include "core/hint.h"
#include "core/texts/interface.h"
#include "gallery.h"
#include "pony/chat.h"
#include "pony/creation/creation_screen.h"
#include "pony/pony.h"
#include "pony/release_panel.h"
#include "pony/talk_menu.h"
#include "support/moves.h"

namespace tw {

TEST_P(Screen, menu) {
    play.launch();
    shoot("menu");
    play.tap(art::spr_msmall, settings_button);
    // Takes the pointer off the button before the picture.
    play.move_to({});
    shoot("settings");
    play.tap(art::smenu_spreset, 0);
    shoot("reset");
    play.tap(ChoiceIcon::confirm);
    play.frames(60);
    shoot("resetting");
}

TEST_P(Screen, creation) {
    launch_and_play(play);
    play.game().first<o_create_pony>()->design = {
        {{{{190, 140, 235}, {110, 190, 200}, {235, 70, 255}}}}, Race::pegasus, "MIA"};
    play.frames();
    shoot("creation");
    play.tap(ChoiceIcon::name);
    play.frames();
    shoot("creation-keyboard");
    play.tap(ChoiceIcon::confirm);
    play.frames();
    play.tap(ChoiceIcon::ok);
    play.frames();
    shoot("creation-question");
}

TEST_P(Screen, tip) {
    play.start_in(Room::room_game);
    play.frames(70);
    create_hint(play.game(), play.game().tr(text::STR_HELP[1]));
    play.frames(45);
    shoot("tip");
}

TEST_P(Screen, talk_and_release) {
    play.add_pony_file(test_pony(2.5, "MIA"));
    play.add_pony_file(test_pony(1.5, "BO"), {3700, 2248});
    play.start_in(Room::room_game);
    Game& game = play.game();
    play.frames(70);
    close_panels(game, PanelKind::tip);
    game.interact_pony = game.pony_captured;
    // Works from right to left: the pony's own interactive_mode becomes true, then the game's
    // interactive_pony. interact_pony has to be set before this line, which reads it.
    game.interactive_pony = game.interact_pony.get()->interactive_mode = true;
    game.create<o_dial>({}, game.interact_pony);
    // Three taps go down the left side of the window, with 35 frames after each for the talk to
    // move on.
    for (const double y : {216, 370, 600}) {
        play.tap({100, y});
        play.frames(35);
    }
    shoot("talk");

    close_panels(game, PanelKind::talk);
    game.create<o_conftpony>({}, game.interact_pony);
    play.frames(200);
    shoot("release");
    // The money changes while the panel is open, so both pictures show the same panel, before and
    // after.
    game.money = 800;
    play.frames();
    shoot("release-affordable");
}

TEST_P(Screen, speech_in_every_coat) {
    play.start_in(Room::room_game);
    play.frames(70);
    close_panels(play.game(), PanelKind::tip);
    // No frame passes between the seven bubbles, so they are all of one age when the picture is
    // taken 40 frames later.
    for (const Colour coat : {Colour{20, 20, 24}, Colour{120, 60, 150}, Colour{255, 214, 165}, Colour{255, 240, 90},
                              Colour{140, 220, 255}, Colour{240, 240, 232}, Colour{255, 255, 255}}) {
        PonyRecord speaker = test_pony(2.5, "Mia");
        speaker.Color_main = coat;
        play.game().create<o_chat>({}, speaker, "I love hay and apples!");
    }
    play.frames(40);
    shoot("speech");
}

}  // namespace tw
