#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace qv {

// Helpers that build and read a form's fields, shared by every form.

// A line edit with its control name and, when `maximo` > 0, its maximum length.
QLineEdit* novaCaixa(QWidget* pai, const QString& nome, int maximo = 0);
// A push button with its control name, never an automatic default button.
QPushButton* novoBotao(QWidget* pai, const QString& nome, const QString& texto);
// The frame of a form's buttons "Limpar", "Gravar" and "Sair" (cmdLimpar, cmdGravar, cmdSair), at the right
// in that order.
QGroupBox* barraLimparGravarSair(QWidget* pai, QPushButton*& limpar, QPushButton*& gravar, QPushButton*& sair);
// A label whose buddy is the control, in a grid at (linha, coluna); the control goes right of it.
QLabel* poeCampo(QGridLayout* grade, int linha, int coluna, const QString& rotulo, QWidget* controle, int vao = 1);
// A null text value (what an empty optional column gets).
inline QVariant nulo() { return QVariant(QMetaType::fromType<QString>()); }
// Upper case, spaces trimmed at both ends, without apostrophes: what the registers store of most boxes.
QString normaliza(const QString& texto);
// A CNPJ without its mask's punctuation ("." "/" "-").
QString semPontuacao(QString cnpj);
// What a CNPJ mask box shows while empty.
inline const QString kCnpjVazio = QStringLiteral("__.___.___/____-__");

// The federal states of the state lists, in list order.
const QStringList& estadosBrasileiros();
// A multi-line box into which the clerk types at most `maximo` characters (a text the program sets
// while its property "textoDoPrograma" is true is shown whole).
void limitaTexto(QPlainTextEdit* caixa, int maximo);
// A masked box in the records' notation ("#####-###": "#" a digit), open positions shown as "_".
void defineMascara(QLineEdit* caixa, const QString& mascara);
// A masked box's text as it shows it: literals included and "_" in every open position.
QString textoMascarado(const QLineEdit* caixa);

}  // namespace qv
