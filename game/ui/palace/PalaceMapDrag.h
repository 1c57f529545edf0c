#pragma once
// The palace map under the finger: the home page's DragMap, held at the palace map's own edges
// (no bottom bar here) and centred across a window wider than the map. A drag that starts on a
// piece of furniture moves the map too, and the piece is then not tapped.
#include "game/ui/home/widgets/DragMap.h"

class PalaceMapDrag : public DragMap {
public:
    void onFirstShown() override { computePalaceLimits(); }
    void onBeginDrag(eng::PointerEvent& ev) override;
    // Nothing to bind: the canvas is found from the map's parents.
    const eng::FieldTable* fields() const override;

private:
    // The limits of this screen, asked at each drag: a window turned or resized changes them.
    void computePalaceLimits();
};
