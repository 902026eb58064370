/*
 * Asks for one distance and emits it through predicted() when the dialog is accepted. Each edit
 * passes through RangeValidator, which may rewrite or refuse it, and fieldEdited() then enables OK
 * only for a complete number. The validator and metres() both take their locale from
 * fieldLocale(), so text that passes the check is read back by the same rules.
 */
#include "PredictionDialog.h"

#include "model/PredictionText.h"

#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLocale fieldLocale()
{
    QLocale czech(QLocale::Czech);
    // Grouped digits are refused on input and never written on output.
    czech.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    return czech;
}

// Czech numbers, where a typed point becomes the decimal comma.
class RangeValidator : public QDoubleValidator
{
public:
    explicit RangeValidator(QObject* parent)
        : QDoubleValidator(0.0, PredictionText::kMaximum, 2, parent)
    {
        setNotation(QDoubleValidator::StandardNotation);
        setLocale(fieldLocale());
    }

    State validate(QString& input, int& pos) const override
    {
        // The replacement is one character for one, so pos stays right: "12.5" becomes "12,5" with
        // the cursor where it was.
        input.replace(QLatin1Char('.'), QLatin1Char(','));
        // Plus signs and exponents are numbers to the locale, not to a class.
        if (input.contains(QLatin1Char('+')))
            return Invalid;
        return QDoubleValidator::validate(input, pos);
    }
};

} // namespace

PredictionDialog::PredictionDialog(QWidget* parent) : QDialog(parent), m_field(new QLineEdit(this))
{
    setObjectName(QStringLiteral("dlgOdhad"));
    setWindowTitle(QStringLiteral("Odhad dopadu – Zorbalet"));
    m_field->setObjectName(QStringLiteral("edtOdhad"));
    m_field->setValidator(new RangeValidator(m_field));
    m_field->setPlaceholderText(QStringLiteral("0 až 5000"));
    m_field->setAlignment(Qt::AlignRight);

    auto* label = new QLabel(QStringLiteral("Odhad doletu [m]:"), this);
    label->setBuddy(m_field);
    auto* hint = new QLabel(QStringLiteral("Nebo klepněte do obrázku na místo dopadu."), this);
    hint->setEnabled(false);

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setDefault(true);
    buttons->addButton(QStringLiteral("Zrušit"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_field, &QLineEdit::textChanged, this, &PredictionDialog::fieldEdited);
    // Reads the field at acceptance; rejecting the dialog emits nothing.
    connect(this, &QDialog::accepted, this, [this] { emit predicted(metres()); });

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_field);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // No textChanged has come yet, so this call is what disables OK for the field that starts
    // empty.
    fieldEdited();
}

double PredictionDialog::metres() const
{
    return fieldLocale().toDouble(m_field->text());
}

void PredictionDialog::fieldEdited()
{
    // Enter presses the default button only while it is enabled.
    m_ok->setEnabled(m_field->hasAcceptableInput());
}
