// The engine's component classes under the type names templates use.
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Canvas.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/assets/Props.h"
#include "engine/core/TypeNames.h"

namespace eng {
namespace {

// The canvas classes have no template reader of their own yet; these give them one.
struct TemplateCanvas : Canvas {
    // The current member value is passed as the default, so a missing or mistyped key leaves what
    // the constructor set. A fractional sortOrder is cut, 2.7 becoming 2.
    void readProps(const Props& p) override {
        sortOrder = p.getInt("sortOrder", sortOrder);
        overrideSorting = p.getBool("overrideSorting", overrideSorting);
    }
};
struct TemplateCanvasScaler : CanvasScaler {
    // [1920, 1080] sets the resolution; a list with fewer than two numbers changes nothing.
    void readProps(const Props& p) override {
        referenceResolution = p.getVec2("referenceResolution", referenceResolution);
        matchWidthOrHeight = p.getFloat("matchWidthOrHeight", matchWidthOrHeight);
    }
};
struct TemplateCanvasGroup : CanvasGroup {
    void readProps(const Props& p) override {
        // blocksPointers takes only true or false: a 1 in the template counts as mistyped and is
        // ignored.
        alpha = p.getFloat("alpha", alpha);
        blocksPointers = p.getBool("blocksPointers", blocksPointers);
    }
};

}  // namespace

// Runs while ComponentRegistry::get() is still building its object, so it must work on r alone. A
// repeated name throws out of that first get(), and the next get() starts again from an empty
// registry.
void registerEngineComponents(ComponentRegistry& r) {
    r.registerType<TemplateCanvas>("Canvas");
    r.registerType<TemplateCanvasScaler>("CanvasScaler");
    r.registerType<TemplateCanvasGroup>("CanvasGroup");
    // A canvas added in code is the plain class; it goes by the same name.
    TypeNames::set(typeid(Canvas), "Canvas");
    // typeid tells CanvasScaler from TemplateCanvasScaler, so the name recorded by registerType
    // above does not cover the plain class.
    TypeNames::set(typeid(CanvasScaler), "CanvasScaler");
    TypeNames::set(typeid(CanvasGroup), "CanvasGroup");
    // From here on the registered class is the one code would also create, so a single name entry
    // serves both.
    r.registerType<Image>("Image");
    r.registerType<Text>("Text");
    r.registerType<RectMask>("RectMask");
    r.registerType<ScrollView>("ScrollView");
    r.registerType<Dropdown>("Dropdown");
    r.registerType<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.registerType<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.registerType<GridLayoutGroup>("GridLayoutGroup");
    r.registerType<SizeFitter>("SizeFitter");
    r.registerType<LayoutElement>("LayoutElement");
    r.registerType<SkeletonGraphic>("SkeletonGraphic");
    r.registerType<AudioSource>("AudioSource");
}

}  // namespace eng
