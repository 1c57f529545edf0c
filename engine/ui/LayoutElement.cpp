/*
 * Loads the size overrides and the ignore flag from template values, passing each field's current
 * value as the default so that a missing key keeps it.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/assets/Props.h"

namespace eng {

void LayoutElement::readProps(const Props& p) {
    ignoreLayout = p.getBool("ignoreLayout", ignoreLayout);
    minWidth = p.getFloat("minWidth", minWidth);
    minHeight = p.getFloat("minHeight", minHeight);
    preferredWidth = p.getFloat("preferredWidth", preferredWidth);
    preferredHeight = p.getFloat("preferredHeight", preferredHeight);
    flexibleWidth = p.getFloat("flexibleWidth", flexibleWidth);
    flexibleHeight = p.getFloat("flexibleHeight", flexibleHeight);
}

}  // namespace eng
