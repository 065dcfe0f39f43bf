/*
 * Builds the input boxes, buttons and labelled grid fields that forms share, and cleans, limits or
 * masks the text typed into them. The widgets belong to their Qt parent, so callers keep plain
 * pointers and never delete them. The length limit and the mask stay attached to a box once set.
 */
#include "common/Campos.h"

#include "common/Texto.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>

#include <memory>

namespace qv {

QLineEdit* novaCaixa(QWidget* pai, const QString& nome, int maximo)
{
    auto* c = new QLineEdit(pai);
    c->setObjectName(nome);
    // Zero or less leaves the toolkit's own limit.
    if (maximo > 0)
        c->setMaxLength(maximo);
    return c;
}

QPushButton* novoBotao(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    // Otherwise Enter in a dialog's text box could press this button.
    b->setAutoDefault(false);
    return b;
}

QGroupBox* barraLimparGravarSair(QWidget* pai, QPushButton*& limpar, QPushButton*& gravar, QPushButton*& sair)
{
    auto* quadro = new QGroupBox(pai);
    auto* linha = new QHBoxLayout(quadro);
    limpar = novoBotao(quadro, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    gravar = novoBotao(quadro, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    sair = novoBotao(quadro, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    linha->addStretch();
    linha->addWidget(limpar);
    linha->addWidget(gravar);
    linha->addWidget(sair);
    return quadro;
}

// The label takes one column and the control the next vao: with coluna 0 and vao 3 the control
// fills columns 1 to 3, and the next field starts at 4.
QLabel* poeCampo(QGridLayout* grade, int linha, int coluna, const QString& rotulo, QWidget* controle, int vao)
{
    auto* r = new QLabel(rotulo, grade->parentWidget());
    r->setBuddy(controle);
    grade->addWidget(r, linha, coluna);
    grade->addWidget(controle, linha, coluna + 1, 1, vao);
    return r;
}

QString normaliza(const QString& texto)
{
    return semApostrofos(aparaEspacos(texto.toUpper()));
}

// "12.345.678/0001-90" becomes "12345678000190"; length and digits are not checked.
QString semPontuacao(QString cnpj)
{
    cnpj.remove(QLatin1Char('.'));
    cnpj.remove(QLatin1Char('/'));
    cnpj.remove(QLatin1Char('-'));
    return cnpj;
}

const QStringList& estadosBrasileiros()
{
    static const QStringList e{
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"), QStringLiteral("BA"),
        QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("FN"), QStringLiteral("GO"),
        QStringLiteral("MA"), QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"),
        QStringLiteral("PB"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"),
        QStringLiteral("RN"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"),
        QStringLiteral("SE"), QStringLiteral("SP"), QStringLiteral("TO")};
    return e;
}

void limitaTexto(QPlainTextEdit* caixa, int maximo)
{
    // The limit is the clerk's: a text the program shows (a stored remark wider than the box) stays
    // whole, and typing into it adds nothing.
    auto anterior = std::make_shared<QString>(caixa->toPlainText());
    // With a maximum of 10, a paste that takes 8 characters to 13 is cut to 10. A stored text of
    // 15 refuses a 16th, but may be shortened, and then cannot grow back. The program sets
    // "textoDoPrograma" before filling in a long text, or it is cut too.
    QObject::connect(caixa, &QPlainTextEdit::textChanged, caixa, [caixa, maximo, anterior] {
        const QString t = caixa->toPlainText();
        if (t.size() <= maximo || t.size() <= anterior->size() || caixa->property("textoDoPrograma").toBool()) {
            *anterior = t;
            return;
        }
        // Putting the text back would otherwise fire textChanged and enter this handler again.
        QSignalBlocker b(caixa);
        caixa->setPlainText(anterior->size() >= maximo ? *anterior : t.left(maximo));
        *anterior = caixa->toPlainText();
        // setPlainText leaves the cursor at the start, so typing would go on in the wrong place.
        QTextCursor c = caixa->textCursor();
        c.movePosition(QTextCursor::End);
        caixa->setTextCursor(c);
    });
}

// "##/##/####" becomes "00/00/0000;_": optional digits, with blanks shown as underscores.
void defineMascara(QLineEdit* caixa, const QString& mascara)
{
    QString m;
    for (const QChar c : mascara) {
        if (c == QLatin1Char('#'))
            m += QLatin1Char('0');
        else if (QStringLiteral("09AaNnXx<>!\\[]{}").contains(c))
            m += QLatin1Char('\\') + c;  // a literal that the toolkit's masks would read as a rule
        else
            m += c;
    }
    caixa->setInputMask(m + QStringLiteral(";_"));
}

// Under a mask, text() drops the blanks; displayText() keeps them, so a half-typed date reads
// "12/__/____" and its positions hold.
QString textoMascarado(const QLineEdit* caixa)
{
    return caixa->inputMask().isEmpty() ? caixa->text() : caixa->displayText();
}

}  // namespace qv
