#pragma once

#include <QHash>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qv {

class ComboComRequisito;
class ComboNome;
class ModeloQuadro;
class ParCodigoNome;
class ParDependente;

// "Quadro de Estoque": one line's units in stock (open visits), one row per unit with its type,
// structure and machinery statuses and cargo type, counted per status and in total; narrowed to a
// depot and a container type ("&Atualizar"), and also to a cargo type ("Filtrar", which also lets a
// container number be looked for among the listed units). Read-only.
class frmStatusTipo : public QWidget {
    Q_OBJECT
public:
    explicit frmStatusTipo(QWidget* pai = nullptr);

    void atualiza();    // "&Atualizar": without the cargo type
    void filtra();      // "Filtrar": every filter, then the container search is enabled
    void consulta();    // "&Consultar"
    void limpa();       // "&Limpar"

    ModeloQuadro* modelo() const { return modelo_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    enum class Modo { Atualizar, Filtrar };
    void carregaTipos();
    void lista(Modo modo);
    void limpaContadores();
    void verificaNumero();

    QLineEdit* txtCodArm = nullptr;
    ComboNome* cboArm = nullptr;
    QLineEdit* txtDepot = nullptr;
    ComboNome* cboDepot = nullptr;
    ComboComRequisito* cboTpCntr = nullptr;
    QLineEdit* txtCodCarga = nullptr;
    ComboComRequisito* cboCarga = nullptr;
    QPushButton* cmdFiltrar = nullptr;
    QLineEdit* txtCntr = nullptr;
    QPushButton* cmdConsulta = nullptr;
    QTableView* grdStatus = nullptr;
    QLabel* lblTotCntr = nullptr;
    QPushButton* cmdSair = nullptr;
    QPushButton* cmdAtualiza = nullptr;
    QPushButton* cmdLimpar = nullptr;
    // The counters by status code; "AM", "EM" and "RM" are the machinery counters that both passes write.
    QHash<QString, QLabel*> estrutura_;
    QHash<QString, QLabel*> maquinario_;

    ParCodigoNome* armador_ = nullptr;
    ParCodigoNome* deposito_ = nullptr;
    ParDependente* carga_ = nullptr;
    ModeloQuadro* modelo_ = nullptr;
};

}  // namespace qv
