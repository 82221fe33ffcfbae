// The chemistry lab: scenery only. Five objects answer any button with one remark each and
// leave the status line blank behind them.
#include "shell/room_actions.h"
#include "world/rooms.h"

namespace world {

using namespace shell;

namespace {

constexpr text::Bytes picture = "che6.obr";

template <const text::Bytes& Label, const text::Bytes& Line>
Outcome remark(RoomContext& ctx) {
  screen::speak_hidden(screen::style_you, Label, Line);
  redraw(ctx, picture);
  return Outcome::stay();
}

constexpr text::Bytes you_are_talking = " You are talking: "_k;
constexpr text::Bytes noting = " Konstatování: "_k;
constexpr text::Bytes noting_short_i = " Konstatováni: "_k;  // this one line has always read so

constexpr text::Bytes still_line = "Tam si můžu vydestilovat leda tak vlastní ruku."_k;
constexpr text::Bytes receiver_line = "Jsou tam podivné zelené HOUBY !!!             (je tam houby)"_k;
constexpr text::Bytes mouse_line = "Utekla z učebny informatiky."_k;
constexpr text::Bytes portrait_line = "Vůbec nechápu, proč si sem chemikář dává vlastní portrét !"_k;
constexpr text::Bytes odd_picture_line = "Snad si takovou BLBOST nechceš vzít s sebou ?!?"_k;

// An object: any press gives its remark; its item form is worded apart from the label.
constexpr Hotspot object(text::Bytes label, Rect rect, text::Bytes item_form, Action action) {
  return {.label = label,
          .area = rect,
          .form = LabelForm::held_if_any,
          .act = ActRule::any_button,
          .action = action,
          .item_form = item_form};
}

const std::array<Hotspot, 6> hotspots = {{
    {.label = "Chodba"_k, .area = both_edges,
     .action = [](RoomContext&) { return Outcome::go_to(ground_corridor); }, .way_out = true},
    object("Startovní nádoba MegaDestilátoru"_k, {33, 4, 47, 6}, " & Startovní nádoba MegaDestilátoru"_k,
           remark<you_are_talking, still_line>),
    object("Cílová nádoba MegaDestilátoru"_k, {17, 10, 28, 13}, " & Cílová nádoba MegaDestilátoru"_k,
           remark<noting, receiver_line>),
    object("Laboratorni mys"_k, {4, 20, 19, 22}, " & Laboratorní myš"_k, remark<noting, mouse_line>),
    object("Kvasnikov"_k, {53, 0, 77, 13}, " & Kvasnikov"_k, remark<noting_short_i, portrait_line>),
    object("Có tó jéééééé ?"_k, {1, 1, 19, 6}, " & Podivný obrázek"_k, remark<noting, odd_picture_line>),
}};

}  // namespace

const Room chemistry_lab = {
    .key = "chemie",
    .picture = picture,
    .hotspots = hotspots,
    .bottom_row = {.wait_release = true, .status = BottomRowRule::Status::unless_quit},
};

}  // namespace world
