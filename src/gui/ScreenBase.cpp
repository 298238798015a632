/*
 * Runs a screen's life on the application's state stack. show registers resources. enter adds a
 * window-sized mouse catcher, builds the content and starts the entry transition. update drives
 * the widgets, deferred deletions and transition states until onShown or onHidden fires. The
 * screen owns its widgets in widgets_, while the WidgetManager only tracks raw pointers. Removal
 * either deletes a widget at once or queues it in pendingRemovals_ for deletion after the next
 * widget pass.
 */
#include "gui/ScreenBase.h"

#include "engine/GameApp.h"
#include "gui/EmptyTransition.h"
#include "gui/MouseListeningWidget.h"
#include "gui/Widget.h"
#include "gui/WidgetManager.h"
#include "media/Graphics.h"
#include "media/ResourceManager.h"
#include "platform/Layout.h"
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace {

// Names in event lines carry no blanks.
std::string eventWord(std::string text) {
    // For example, "Main Menu" becomes "Main_Menu".
    for (char& c : text)
        if (c == ' ') c = '_';
    return text;
}

// A screen without a name is known by its class.
std::string className(const std::type_info& type) {
    // On success __cxa_demangle returns a malloc'd buffer and sets status 0. Otherwise the raw
    // type name is used, and freeing a null buffer does nothing.
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace

ScreenBase::ScreenBase(std::string name)
    : widgetManager_(std::make_unique<WidgetManager>(this)), resources_(std::make_unique<ResourceManager>()),
      inTransition_(std::make_unique<EmptyTransition>()), outTransition_(std::make_unique<EmptyTransition>()),
      name_(std::move(name)) {}

ScreenBase::~ScreenBase() {
    // Widgets detached safely but never deleted (the screen left first).
    for (Widget* widget : pendingRemovals_) takeWidget(widget);
    pendingRemovals_.clear();
    // Widgets are detached and deleted while widgetManager_ still exists, because removeAllWidgets
    // calls into it. The manager is reset only afterwards.
    removeAllWidgets();
    widgetManager_.reset();
    resources_.reset();
    inTransition_.reset();
    outTransition_.reset();
    Log::diag() << "No memory leaks! Yeeeeej :)";
}

void ScreenBase::onKeyEvent(KeyEvent* event) { widgetManager_->onKeyEvent(event); }

void ScreenBase::onMouseEvent(MouseEvent* event) { widgetManager_->onMouseEvent(event); }

void ScreenBase::show(GameApp* app) {
    // app_ must be set before registerResources, which runs with the application's resolver
    // already in place.
    app_ = app;
    resources_->setResolver(&app->resolver());
    registerResources();
}

const ContentResolver& ScreenBase::resolver() const { return app_->resolver(); }

TextureCache& ScreenBase::textures() const { return app_->textures(); }

void ScreenBase::enter(GameApp* app) {
    app_ = app;
    Log::diag() << "event: screen name=" << eventWord(name_.empty() ? className(typeid(*this)) : name_);
    // The screen itself is the catcher's listener, so mouse activity no other widget takes reaches
    // this screen's MouseListener overrides.
    auto catcher = std::make_unique<MouseListeningWidget>(this);
    catcher->setBounds(0, 0, layoutWidth(), layoutHeight());
    addWidget(std::move(catcher));
    // The catcher is added before the content, so it is the first widget the screen owns.
    createContent();
    active = true;
    transitionState_ = STATE_ENTERING;
    // The transitions are resized here because app_ is now set. Before that, layoutWidth and
    // layoutHeight fall back to the default layout size.
    for (Transition* transition : {inTransition_.get(), outTransition_.get()})
        if (transition) transition->setArea(layoutWidth(), layoutHeight());
    // With no entry transition the state stays ENTERING. The next update then finds nothing
    // running, sets idle, enables input and calls onShown.
    if (inTransition_) inTransition_->start(this, TRANSITION_IN_ID);
}

void ScreenBase::exit(GameApp*) { active = false; }

// A screen over this one: its buttons must not stay lit under it (nor when it comes back).
void ScreenBase::pause(GameApp*) {
    active = false;
    widgetManager_->dropHover();
}

void ScreenBase::resume(GameApp*) { active = true; }

void ScreenBase::draw(Graphics* g) {
    // Each layer is drawn between its own push and pop, so a transform set by one layer cannot
    // leak into the next.
    g->pushMatrix();
    if (transitionState_ == STATE_ENTERING && inTransition_) inTransition_->drawBefore(g);
    else if (transitionState_ == STATE_LEAVING && outTransition_) outTransition_->drawBefore(g);
    g->popMatrix();

    g->pushMatrix();
    drawBackground(g);
    g->popMatrix();

    widgetManager_->draw(g, this);

    g->pushMatrix();
    drawForeground(g);
    g->popMatrix();

    // Under another screen the ring waits for this one to come back on top.
    if (isActive()) widgetManager_->drawFocus(g);

    g->pushMatrix();
    if (transitionState_ == STATE_ENTERING && inTransition_) inTransition_->drawAfter(g);
    else if (transitionState_ == STATE_LEAVING && outTransition_) outTransition_->drawAfter(g);
    g->popMatrix();
}

void ScreenBase::update(int ms) {
    // Widgets update first and queued removals are deleted right after. A widget that removed
    // itself during its own update or callback is therefore deleted only once the pass is over.
    widgetManager_->update(ms, this);
    deletePendingRemovals();
    onUpdate(ms);
    // Entering ends when the transition is missing or no longer running. Leaving ends the same way
    // and then calls onHidden with the action given to startClosing.
    if (transitionState_ == STATE_ENTERING) {
        if (inTransition_ && inTransition_->isRunning()) {
            inTransition_->update(ms);
        } else {
            transitionState_ = STATE_IDLE;
            widgetManager_->setInputEnabled(true);
            onShown();
        }
    } else if (transitionState_ == STATE_LEAVING) {
        if (outTransition_ && outTransition_->isRunning()) {
            outTransition_->update(ms);
        } else {
            transitionState_ = STATE_IDLE;
            onHidden(pendingAction_);
        }
    }
}

void ScreenBase::releaseVideoResources() { resources_->unloadAll(ResourceManager::KIND_ALL); }

void ScreenBase::restoreVideoResources() { resources_->reloadAll(ResourceManager::KIND_ALL); }

void ScreenBase::onTransitionFinished(int id) {
    // Only the entry transition's end is handled here; the exit's end is found by polling in
    // update. Setting idle here keeps update from calling onShown a second time.
    if (id != TRANSITION_IN_ID) return;
    transitionState_ = STATE_IDLE;
    widgetManager_->setInputEnabled(true);
    onShown();
}

void ScreenBase::setInTransition(std::unique_ptr<Transition> transition) {
    inTransition_ = std::move(transition);
    if (inTransition_) inTransition_->setArea(layoutWidth(), layoutHeight());
}

void ScreenBase::setOutTransition(std::unique_ptr<Transition> transition) {
    outTransition_ = std::move(transition);
    if (outTransition_) outTransition_->setArea(layoutWidth(), layoutHeight());
}

// Uses Layout::WIDTH when there is no application or it reports a width of zero or less.
int ScreenBase::layoutWidth() const { return app_ && app_->screenWidth() > 0 ? app_->screenWidth() : Layout::WIDTH; }

int ScreenBase::layoutHeight() const {
    return app_ && app_->screenHeight() > 0 ? app_->screenHeight() : Layout::HEIGHT;
}

Widget* ScreenBase::addWidget(std::unique_ptr<Widget> widget) {
    if (!widget) return nullptr;
    Widget* added = widget.get();
    // The screen keeps ownership in widgets_; the manager gets only the raw pointer.
    widgets_.push_back(std::move(widget));
    widgetManager_->add(added);
    return added;
}

void ScreenBase::removeWidget(Widget* widget) {
    if (!widget) return;
    widgetManager_->remove(widget);
    takeWidget(widget);
}

void ScreenBase::removeWidgetSafely(Widget* widget) {
    if (!widget) return;
    // Marking the list changed and clearing the hovered widget keep the manager from using the
    // detached widget. A widget queued twice is still listed once, so it is deleted once.
    widgetManager_->setListChanged(true);
    widgetManager_->remove(widget);
    widgetManager_->setHovered(nullptr);
    if (std::find(pendingRemovals_.begin(), pendingRemovals_.end(), widget) == pendingRemovals_.end())
        pendingRemovals_.push_back(widget);
    Log::diag() << "safe remove widget = " << static_cast<const void*>(widget);
}

void ScreenBase::removeAllWidgets() {
    Log::diag() << "remove all widgets !";
    // The list is moved out first, so widgets_ is already empty while the manager detaches them.
    // Only widgets still attached to this manager are removed from it, and clearing owned deletes
    // them all.
    std::vector<std::unique_ptr<Widget>> owned = std::move(widgets_);
    widgets_.clear();
    for (auto& widget : owned)
        if (widget->getManager() == widgetManager_.get()) widgetManager_->remove(widget.get());
    owned.clear();
    // Every widget queued for removal is gone now; a queued address left behind
    // could match a widget added later and delete it.
    pendingRemovals_.clear();
}

void ScreenBase::startClosing(int action, bool disableInput) {
    // With no exit transition, the next update finds nothing running and calls onHidden(action) at
    // once. By default input stays off during the exit.
    transitionState_ = STATE_LEAVING;
    if (disableInput) widgetManager_->setInputEnabled(false);
    if (outTransition_) outTransition_->start(this, TRANSITION_OUT_ID);
    pendingAction_ = action;
}

bool ScreenBase::ownsWidget(const Widget* widget) const {
    // A linear search over the owned widgets.
    return std::any_of(widgets_.begin(), widgets_.end(), [widget](const auto& owned) { return owned.get() == widget; });
}

void ScreenBase::deletePendingRemovals() {
    if (pendingRemovals_.empty()) return;
    for (Widget* widget : pendingRemovals_)
        Log::diag() << "safe widget in list to delete =" << static_cast<const void*>(widget);
    // Deleting a widget may queue further removals: take the list first.
    std::vector<Widget*> pending = std::move(pendingRemovals_);
    pendingRemovals_.clear();
    // The returned pointer is dropped at once, which deletes the widget. An address the screen no
    // longer owns gives null and is skipped.
    for (Widget* widget : pending) takeWidget(widget);
}

// The widget out of the owned list, so that dropping the result deletes it;
// null for a widget the screen does not own.
std::unique_ptr<Widget> ScreenBase::takeWidget(Widget* widget) {
    auto it =
        std::find_if(widgets_.begin(), widgets_.end(), [widget](const auto& owned) { return owned.get() == widget; });
    if (it == widgets_.end()) return nullptr;
    std::unique_ptr<Widget> taken = std::move(*it);
    widgets_.erase(it);
    return taken;
}
