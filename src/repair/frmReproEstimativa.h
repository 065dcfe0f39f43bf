#pragma once

#include "repair/FormOficina.h"
#include "repair/TelaOficina.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace qv {

class ModeloLinhasReprocesso;

// "Reprocessar Estimativa - EDI": hands a revision of a unit's estimate to the EDI process again,
// optionally under a new estimate number.
class frmReproEstimativa : public FormOficina {
    Q_OBJECT
public:
    explicit frmReproEstimativa(QWidget* parent = nullptr);
    qint64 visitaLembrada() const { return crunId_; }

    QLabel *lblVistoria, *lblNumero, *lblRevisao, *lblDtOriginal, *lblDtAprov, *lblAprovPor, *lblEdiProcessado;
    QComboBox* cboRevisao;
    oficina::LinhaTotais totDono, totLessor, totGeral, totUpgrade;
    QLineEdit* txtEdiProcessadoEst;
    QCheckBox* chkNumero;
    QTabWidget* SSTab1;
    QPushButton *cmdProcessar, *cmdSair, *cmdLimpar;

private:
    void monta();
    void procura(QWidget* novo);
    void escolheRevisao();
    void limpaTela();
    void processa();
    void mostraLinhas(qint64 esmtId, bool soContainer);

    qint64 crunId_ = 0;
    qint64 armId_ = 0;
    bool fotos_ = false;
    bool encerrada_ = false;
    ModeloLinhasReprocesso* linhas_ = nullptr;
};

}  // namespace qv
