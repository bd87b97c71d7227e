/*
 * Builds a full-screen card as a tree of widgets and sees it to its single end. Show fills in the
 * spec and the labels before it attaches the tree to the runtime's root; OnUpdate then advances
 * the countdown. The two buttons, the countdown and an outside Close() all lead to End, which
 * destroys the card and runs the one handler that fits.
 */
#include "host/host_card.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace host {

namespace {

// Canvas pixels on the 720x1280 reference.
constexpr glm::vec2 kPanelSize{620, 760};
constexpr glm::vec2 kCloseSize{88, 88};
constexpr glm::vec2 kOkSize{260, 96};
constexpr glm::vec4 kDim{0, 0, 0, 0.85f};
constexpr glm::vec4 kPanel{0.97f, 0.95f, 0.90f, 1};
constexpr glm::vec4 kButton{0.93f, 0.62f, 0.25f, 1};
constexpr float kLabelFontSize = 34;

// With both anchors at one point, size is the widget's own size. The dim layer instead spans
// anchors (0,0) to (1,1) with size zero, so it covers its parent.
engine::Object& Widget(engine::Object& parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 at,
                       glm::vec2 size) {
    engine::Object& o = parent.CreateChild(std::move(name));
    auto& rt = o.Add<engine::RectTransform>();
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetAnchoredPosition(at);
    rt.SetSizeDelta(size);
    return o;
}

engine::Object& Label(engine::Object& parent, std::string name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
    engine::Object& o = Widget(parent, std::move(name), anchor, anchor, at, size);
    o.Add<HostLabel>();
    return o;
}

}  // namespace

HostCard& HostCard::Show(engine::Runtime& runtime, CardSpec spec, TextSetter setText) {
    auto root = engine::Object::Make("HostCard");
    auto& canvas = root->Add<engine::ui::Canvas>();
    canvas.sortOrder = kSortOrder;
    auto& card = root->Add<HostCard>();
    // The spec must be in place before the labels are made: they and RefreshCountdown read it from
    // the card.
    card.spec_ = std::move(spec);
    card.set_text_ = std::move(setText);

    // The dim layer takes every touch, so nothing of the game beneath can be pressed while the card is up.
    Widget(*root, "dim", {0, 0}, {1, 1}, {0, 0}, {0, 0}).Add<engine::ui::Image>().color = kDim;
    engine::Object& panel = Widget(*root, "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kPanelSize);
    panel.Add<engine::ui::Image>().color = kPanel;

    card.SetLabel(Label(panel, "title", {0.5f, 1}, {0, -70}, {520, 80}), card.spec_.title);
    card.SetLabel(Label(panel, "body", {0.5f, 0.5f}, {0, 40}, {540, 420}), card.spec_.body);
    engine::Object& countdown = Label(panel, "countdown", {0.5f, 0}, {0, 150}, {300, 80});
    card.countdown_ = countdown;
    // The label exists on every card, but is hidden when there is no countdown.
    countdown.SetActive(card.spec_.seconds > 0);
    card.RefreshCountdown();

    engine::Object& close = Widget(panel, "btnHostClose", {1, 1}, {1, 1}, {-56, -56}, kCloseSize);
    close.Add<engine::ui::Image>().color = kButton;
    // The handler captures the card by reference, so it is bound to the card's lifetime and cannot
    // outlive it.
    close.Add<engine::ui::Button>().OnClick([&card] { card.Close(); }, card.lifetime());
    card.SetLabel(Label(close, "label", {0.5f, 0.5f}, {0, 0}, kCloseSize), card.spec_.closeText);

    if (!card.spec_.okText.empty()) {
        engine::Object& ok = Widget(panel, "btnHostOk", {0.5f, 0}, {0.5f, 0}, {0, 80}, kOkSize);
        ok.Add<engine::ui::Image>().color = kButton;
        ok.Add<engine::ui::Button>().OnClick([&card] { card.End(card.spec_.onOk); }, card.lifetime());
        card.SetLabel(Label(ok, "label", {0.5f, 0.5f}, {0, 0}, kOkSize), card.spec_.okText);
    }

    runtime.root().AddChild(std::move(root));
    return card;
}

int HostCard::secondsLeft() const {
    if (spec_.seconds <= 0) return 0;
    // Rounding up keeps the label above 0 until time is over: of 3 seconds, 0.4 elapsed leaves 2.6
    // and shows 3; 2.1 elapsed leaves 0.9 and shows 1.
    return static_cast<int>(std::ceil(std::max(0.0, spec_.seconds - elapsed_)));
}

void HostCard::Close() {
    End(spec_.onClose);
}

void HostCard::OnUpdate(float) {
    if (ended_ || spec_.seconds <= 0) return;
    elapsed_ += runtime().time().realDt;
    if (elapsed_ >= spec_.seconds) {
        // Returns without a refresh, so the label is not rewritten to 0 on a card that is going
        // away.
        End(spec_.onCountdown);
        return;
    }
    RefreshCountdown();
}

void HostCard::RefreshCountdown() {
    const int left = secondsLeft();
    // Called every frame, but the text is written only when the whole second changes.
    // shown_seconds_ starts at -1, which secondsLeft never returns, so the first call always
    // writes.
    if (left == shown_seconds_ || !countdown_) return;
    shown_seconds_ = left;
    std::string text = spec_.countdownFormat;
    const std::string mark = "{seconds}";
    // Only the first mark is replaced: "Wait {seconds}s" with 2 left becomes "Wait 2s". A format
    // without the mark is shown as it is.
    if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), std::to_string(left));
    SetLabel(*countdown_, text);
}

void HostCard::SetLabel(engine::Object& label, const std::string& text) const {
    // Kept up to date even when a TextSetter does the showing. The object must come from Label(),
    // which adds the HostLabel.
    label.Require<HostLabel>().text = text;
    if (set_text_) {
        set_text_(label, text);
        return;
    }
    auto* widget = label.Get<engine::text::Text>();
    // The widget is added on the first write and reused by later ones, such as the countdown's.
    if (!widget) {
        widget = &label.Add<engine::text::Text>();
        widget->alignment = engine::text::TextAlign::Center;
        widget->fontSize = kLabelFontSize;
    }
    widget->SetText(text);
}

void HostCard::End(const std::function<void()>& handler) {
    if (ended_) return;
    // Set before the handler runs, so a handler that leads back to Close(), for instance by
    // opening the next card, finds this one ended and does nothing here.
    ended_ = true;
    auto run = handler;  // the card's spec goes with the card
    object().Destroy();
    if (run) run();
}

}  // namespace host
