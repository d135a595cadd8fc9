#include "platform/ui/PasswordEdit.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace Platform
{

namespace
{

// The application's style but for the mask character.
class StarMaskStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void SetPasswordMasked(QLineEdit *edit, bool masked)
{
    if (!dynamic_cast<StarMaskStyle *>(edit->style())) {
        // A widget does not own its style; this one goes with the edit.
        auto *style = new StarMaskStyle;
        style->setParent(edit);
        edit->setStyle(style);
    }
    edit->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

} // namespace Platform
