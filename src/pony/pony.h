#pragma once

#include <array>
#include <optional>

#include "core/game.h"
#include "pony/look/rig.h"
#include "pony/ragdoll.h"
#include "pony/state_record.h"
#include "pony/surroundings.h"

namespace tw {

class o_chat;
class o_pony_soul;

/// The six-part frame from which a pony is drawn. Every frame it is read back from the ragdoll or set by a pose.
/// Angles are degrees counter-clockwise.
struct Skeleton {
    struct Part {
        Vec2 offset;  ///< From the anchor, at size 1. Only poses set it.
        double r = 0;
    };

    Vec2 Pos_body;  ///< The anchor.
    double Pos_body_r = 0;
    Part Pos_head;
    std::array<Part, 4> Pos_hoov;  ///< The two front hooves, then the two hind ones.
};

/// One pony in the room. Its soul builds it anew at every entry; what lasts is its state record.
/// This class only holds its state. What it does each frame is the list of stages in `on_step`.
class o_pony final : public Object, public StateRecord, public Skeleton, public Ragdoll {
public:
    o_pony(Game& owner, Vec2 at);

    void on_begin_step() override { unwind(); }
    void on_step() override;
    void on_contacts() override { rescue_if_sunken(); }
    void on_destroy() override;
    void on_room_end() override;
    void on_draw(Canvas& canvas) override;
    void on_gui(Canvas& canvas) override;
    Rect box() const override { return Rect{-200, -230, 200, 330}.scaled(Main_scale).moved(pos); }

    /// Whether it follows the pointer.
    bool held() const { return Pony_taked && game.CurrentTaked == this; }
    bool holds(Pose pose) const { return !is_ragdoll && Animation == pose; }
    /// Whether it holds one of the four poses on furniture.
    bool seated() const {
        return holds(Pose::sit_on_chair) || holds(Pose::sit_on_toilet) || holds(Pose::on_bath) || holds(Pose::on_bed);
    }
    bool flies() const { return Wing && Wing_visible && !InBondages; }
    bool awake() const { return IsSleepTime == 0; }

    Handle<o_pony_soul> soul_ref;
    Handle<Furniture> my_seat;  ///< What it is seated on.

    Timer autosave{this, [this] { on_autosave(); }};
    Timer save_request{this, [this] { save(); }};  ///< Anyone may set it to have the pony's file written.
    Timer removal{this, [this] { remove(); }};     ///< Anyone may set it to remove the pony, file and soul, for good.
    Timer death_tick{this, [this] { on_death_tick(); }};

    // Age.
    bool year_draw_hair = true;  ///< The tail is full size.
    int time_add_money = 0;      ///< Frames since the last pocket money.

    // Posture.
    bool isAnimated = false;                         ///< It holds a pose on a piece of furniture.
    bool Side = game.random.one_in(4);               ///< It is turned away from the viewer.
    int Side_timelast = 0;                           ///< Frames before it may turn again.
    bool Face_hoovies = false;                       ///< Its front hooves are before its face.
    double Pos_head_r_add = 0;                       ///< The nod,
    double Pos_head_r_addpower = 0;                  ///< and its speed.
    double Ponytail_r = 0;                           ///< The tail's swing,
    double Ponytail_r_add = 0;                       ///< and its speed.
    double breath = game.random.real(5);             ///< The phase of its breathing.
    double Wing_frame = game.random.whole(0, 4);     ///< The frame of the wings' flap.
    double Anim_walk_additive = 0;                   ///< The phase of its crawl.
    double item_onchair_sin = game.random.real(15);  ///< The phase of its sway on furniture.
    Mount drawn_head{};  ///< Where its head was drawn in this frame, for what the window draws over it later.
    double bath_sin = game.random.real(15);   ///< In the bath: the phase of its drift,
    double bath_sin2 = game.random.real(15);  ///< that of its bobbing,
    int bath_dir = game.random.sign();        ///< and the way that it drifts.

    bool Pony_taked = false;  ///< The pointer has picked it up.
    int catch_up_time = 0;    ///< Frames that it has followed the pointer since the button came up.
    Handle<Object> LookAt;    ///< What it gazes at.

    // Requests for a small emotion, each good for one frame.
    bool SmEm_wow = false, SmEm_poor = false, SmEm_like = false, SmEm_no = false;

    // Death.
    bool dead_flag = false;    ///< The countdown has been started.
    int pony_dead_timer = 30;  ///< The seconds left of it.

    // The reactions' frame counters, and their other state.
    int scare_frame = 0, shake_frame = 0, pain_frame = 0, cry_frame = 0, laugh_frame = 0;
    int Scream_time = 0, Chih_time = 0, Kashel_time = 0, Zevok_time = 0;
    double scare_blend = 0;     ///< How far fright has flattened its ears, from 0 to 1.
    bool shake_active = false;  ///< It trembles in this frame.
    bool pain = false;
    bool cry_agress = false;  ///< Its crying is a fit,
    double cry_angle = 0;     ///< in this phase.

    // Eating.
    int TimeEatIn = 0;                  ///< Frames spent staring at a food.
    bool Eating = false;                ///< It chews,
    double Eatingmouthadd = 0;          ///< with its mouth in this phase.
    bool EatingOver = false;            ///< It swallows,
    double EatingOverPosAdd = 0;        ///< with its head bobbing this far.
    bool EatingOverB = false;           ///< It spits the food out.
    int Eattime = 0;                    ///< Frames into chewing, swallowing or spitting.
    std::optional<FoodClass> IEatLast;  ///< What it bit last.

    // The bottle in its mouth.
    double item_bottle_emkost = 100;   ///< The milk left.
    double item_bottle_drink_sin = 0;  ///< The phase of its pulsing.
    int item_bottle_soundemkost = 0;   ///< Frames since the last gulp.

    // Washing and relieving itself.
    double ToSoap = 0;        ///< How much it has been soaped,
    double ToShoosh = 0;      ///< and brushed.
    bool PonyInSoap = false;  ///< It is covered in foam.
    bool ICrapDown = false;   ///< It is relieving itself,
    int ICrapDownTime = 0;    ///< since so many frames.

    Handle<o_chat> MyDialog;  ///< Its latest speech bubble.
    int MyDialog_event = 0;   ///< Frames since its talking mouth last changed.

    // Focus mode.
    bool interactive_mode = false;
    double interactive_mode_add = 0;  ///< The strength of the white veil behind it, from 0 to 1.
    double helpers_angle = 0;         ///< The turn of the markers that show where it can be seated.

    /// Puts its bottle, teat and nappy back in the stock.
    void give_back_what_it_has_on();

private:
    void save();
    void remove();
    void on_autosave();
    void on_death_tick();
};

}  // namespace tw
