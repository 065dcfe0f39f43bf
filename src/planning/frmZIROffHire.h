#pragma once

#include "planning/FormDocumentoLeasing.h"

class QCheckBox;

namespace qv::plan {

// The off-hire authorisation ("Cadastro de Atutorização de Off-Hire"): a lessor's permission to have
// units returned here until its expiry, with the units expected back (kept through frmTpCntrOffHire and
// stored by Gravar).
class frmZIROffHire : public FormDocumentoLeasing {
    Q_OBJECT
public:
    explicit frmZIROffHire(QWidget* pai = nullptr);

    enum Coluna { ColOffHireId = 0, ColCntrId, ColEntrada, ColNumero, ColTipo, ColDescricao, ColTara, ColOnHire, ColLinhaId, ColCriterio, Colunas };

    void Mostra_Tipos() override;
    void Lista_Cntr() override;

    qint64 autorizacaoId() const { return dblOffHireId; }
    // A unit the dialog accepted, listed before the blank row until Gravar stores it.
    void adicionaLinha(const QStringList& colunas);

    // The validity labels for a lessor's off-hire days (invalid: none) on `hoje`: (lblTempo, lblSitDatExp).
    static QPair<QString, QString> situacaoDaValidade(const QVariant& dias, const QDate& expira, const QDate& hoje);

private:
    void carrega(const QString& numero) override;
    void gravar() override;
    void apagar() override;
    void abreUnidade(bool alteracao) override;
    void excluirUnidade() override;
    void limpaDocumento() override;

    // The authorisation's OFFHIRE_ID, 0 while none is identified.
    qint64& dblOffHireId = id_;

    QCheckBox* chkApelido = nullptr;
    QLineEdit* txtApeReserva = nullptr;
    QCheckBox* chkDpp = nullptr;
};

}  // namespace qv::plan
