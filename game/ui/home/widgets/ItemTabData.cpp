/*
 * A key the template lacks leaves the field at its present value.
 */
#include "game/ui/home/widgets/ItemTabData.h"

#include "engine/assets/Props.h"

void ItemTabData::readProps(const eng::Props& props) {
    index = props.getInt("index", index);
    obValue = props.getString("obValue", obValue);
}
