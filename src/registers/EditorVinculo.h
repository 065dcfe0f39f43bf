#pragma once

#include "registers/EditorArmador.h"

#include <functional>

class QLabel;
class QLineEdit;

namespace qv {
class ComboNome;
class ParCodigoNome;
struct DefinicaoPar;
}  // namespace qv

namespace qv::reg {

// The editors that link one row of another register to the line (a cargo type, a partner line, a
// reefer-service provider): the line's name, a code box with its name list, Gravar and Sair.
class EditorVinculo : public EditorArmador {
    Q_OBJECT
public:
    struct Definicao {
        QString nome, titulo;
        QString quadro;               // the frame's caption (empty: none)
        QString rotuloArmador;        // "Armador", "Cliente Princ.", "Armador "
        QString nomeRotuloArmador;    // "lblClientePrinc", "lblArmador"
        QString rotuloCodigo;         // "Carga", "Armador", "Codigo"
        QString caixa, combo;         // the code box and the name list
        int tamanhoCodigo = 10;
        bool escFecha = true;
    };
    EditorVinculo(frmZIRArmador* armador, const Definicao& d, const DefinicaoPar& par);

protected:
    QLineEdit* caixa = nullptr;
    ComboNome* combo = nullptr;
    ParCodigoNome* par = nullptr;
    QLabel* rotuloArmador = nullptr;
};

class frmZIRArmadorCargas : public EditorVinculo {
    Q_OBJECT
public:
    explicit frmZIRArmadorCargas(frmZIRArmador* armador);

protected:
    void gravar() override;
};

class frmZIRAssocArmador : public EditorVinculo {
    Q_OBJECT
public:
    explicit frmZIRAssocArmador(frmZIRArmador* armador);

protected:
    void gravar() override;
};

class frmArmRelRefServ : public EditorVinculo {
    Q_OBJECT
public:
    explicit frmArmRelRefServ(frmZIRArmador* armador);

protected:
    void gravar() override;
};

// The deletions of the lists those editors fill, each after its question.
void excluiCargaDaLista(frmZIRArmador* armador);
void excluiParceiroDaLista(frmZIRArmador* armador);
void excluiReeferDaLista(frmZIRArmador* armador);

}  // namespace qv::reg
