#pragma once

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"

#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

namespace qv::reg {

// The repair code registers (materials, units of measure, components, damage locations, damages,
// repairs, conditions, and the service catalogue's browse form) share one shape: a browse form over the
// rows still in use, searched by code and by name, whose Excluir deactivates the row (its completion
// column set to 'T', once), and, for the seven code lists, an edit form of a code and a name. What one
// list does differently is told by its ListaCodigos.

// What the keys do on a form of these registers.
enum class TeclasCodigo {
    nenhuma,          // every key is the focused control's: letters stay as typed, Enter stays, Esc does nothing
    enterMaiusculas,  // Enter moves to the next control and typed letters become capitals; Esc does nothing
    todas,            // as enterMaiusculas, and Esc closes the form
};

struct ListaCodigos {
    // The table: its columns are the prefix followed by _ID, _CODE, _NOME and _COMPLETED.
    QString tabela;             // "REPARO_MATERIAL"
    QString prefixo;            // "MATER"

    // Browse form
    QString navegacao;          // "frmMaterial"
    QString tituloNavegacao;    // "Materiais - Cadastro"
    QString grade;              // "grdMaterial"
    QString caixaNome = QStringLiteral("txtNome");  // the name search box
    QString tituloColunaNome;   // heading of grid column 2
    QString botaoExcluir = QStringLiteral("cmdExc");
    int topoNavegacao = -1;     // twips down the client area; -1 centred in it
    bool esquerdaPelaTela = false;  // centred on the screen's width, not the client area's
    TeclasCodigo teclasNavegacao = TeclasCodigo::nenhuma;
    QString pergunta;           // Excluir question up to the code: "Confirma exclusão do Material ( "
    QString naoEncontradoCodigo, naoEncontradoNome;
    QString rotinaExclusao, programaExclusao;
    bool listaAparada = false;  // the list shows the code and the name without their trailing blanks

    // Edit form (the seven code lists)
    QString edicao;             // "frmZIRMaterial"
    QString tituloEdicao;       // "Cadastro de Materiais"
    QString quadro;             // caption of the frame around the fields (empty: none)
    QString rotuloNome;         // caption of the name field, lblFieldLabel(2)
    int tamanhoCodigo = 3;
    QString codigoVazio, nomeVazio, codigoCadastrado;
    QString rotina, programa;   // log routine and program of a save
    TeclasCodigo teclasEdicao = TeclasCodigo::nenhuma;
    // The code test shows the code without its apostrophes (some lists leave the box as typed; the
    // stored code never has them).
    bool codigoSemApostrofosAoSair = true;
    bool reposiciona = true;    // after a save the grid stands on the saved row (else on its first)
    // What the save stores of the code and the name (a list may keep blanks and apostrophes).
    unsigned normalizacao = NormalizacaoPadrao;

    QString coluna(const char* sufixo) const { return prefixo + QLatin1Char('_') + QLatin1String(sufixo); }
};

// The browse form's definition of a list.
DefinicaoNavegacao definicaoNavegacao(const ListaCodigos& lista, std::function<FrmEdicao*(FrmNavegacao*)> criaEdicao = {});

// Applies a key convention to a form (the program-wide one is `todas`).
void aplicaTeclas(QWidget* formulario, TeclasCodigo teclas);

class FrmNavegacaoCodigo : public FrmNavegacao {
    Q_OBJECT
public:
    FrmNavegacaoCodigo(const ListaCodigos& lista, std::function<FrmEdicao*(FrmNavegacao*)> criaEdicao, QWidget* pai = nullptr);
};

// The edit form of a code list: the id, the code and the name. The code is required and unique in its
// table, deactivated rows included: told when it is typed on a new row, again at the save whatever the
// mode, and when the database refuses a code another workstation saved meanwhile. Code and name are
// stored as the list normalises them (capitals, trimmed and without apostrophes, unless the list says
// otherwise); the log row names the code as typed.
class FrmEdicaoCodigo : public FrmEdicao {
    Q_OBJECT
public:
    FrmEdicaoCodigo(FrmNavegacao* navegacao, const ListaCodigos& lista);

protected:
    QLabel* lblFieldLabel[3] = {};
    QLineEdit* txtCode = nullptr;
    QLineEdit* txtNome = nullptr;
};

}  // namespace qv::reg
