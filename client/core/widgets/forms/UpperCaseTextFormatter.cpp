#include "core/widgets/forms/UpperCaseTextFormatter.h"

namespace lumivra::widgets {

QValidator::State UpperCaseTextFormatter::validate(QString &input, int &position) const
{
    const QString upper = input.toUpper();
    if (upper.size() != input.size()) {
        // A letter whose capital is longer ("ß" -> "SS") moves the cursor along.
        position += static_cast<int>(upper.size() - input.size());
    }
    input = upper;
    return Acceptable;
}

void UpperCaseTextFormatter::fixup(QString &input) const { input = input.toUpper(); }

} // namespace lumivra::widgets
