#pragma once

#include "common/dados/RetratoLinha.h"

#include <QWidget>

class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace qv {

class ComboNome;
class ParCodigoNome;
class Preenchimento;

namespace dados {
struct LinhaLacre;
}

namespace reg {
class GradeLista;
}

// The seal control screen of one shipping line at the user's depot: its boxes, the number ranges of a
// box, the search and unlinking of seals, and the loose withdrawal with its receipt.
class frmControleLacres : public QWidget {
    Q_OBJECT
public:
    explicit frmControleLacres(QWidget* pai = nullptr);

    // The screen's line and boxes.
    qint64 ArmadorSelecionadoId = 0;
    QString ArmadorSelecionadoCodigo;
    QString ArmadorSelecionadoNome;
    // The box the box fields show (opened from the grid or just included); 0 when none: the change and
    // the delete act on it.
    qint64 CaixaSelecionadaId = 0;
    // The box the box fields show, as it stood when they were filled: its change is refused when
    // another workstation changed or removed the box since.
    dados::RetratoLinha retratoCaixa_;
    void tiraRetratoCaixa(qint64 alcId);
    // The box fields an opened box fills: the change writes back what they still show as stored.
    Preenchimento* fill_ = nullptr;
    qint64 CaixaLacreId = 0;

    void exibe_caixas();
    void exibe_lacres(qint64 alcId);
    void exibe_consulta(const QString& cntr, const QString& lacre);
    void limpa_caixa();
    void limpa_retirada();

    QTabWidget* tabLacres = nullptr;
    // Tab 0
    QLineEdit* txtRef = nullptr;
    QLineEdit* txtContato = nullptr;
    QLineEdit* rozDtCriacao = nullptr;
    QCheckBox* chkMostraCx = nullptr;
    QPushButton* cmdIncluirLacre = nullptr;
    QPushButton* cmdAlterarLacre = nullptr;
    QPushButton* cmdExcluirLacre = nullptr;
    reg::GradeLista* grdLacresDados = nullptr;
    // Tab 1
    QLineEdit* txtRefLacres = nullptr;
    QLineEdit* txtLetraLacre = nullptr;
    QLineEdit* txtLetraLacreFinal = nullptr;
    QLineEdit* txtLacreNumInicial = nullptr;
    QLineEdit* txtLacreNumFinal = nullptr;
    QLineEdit* txtIncremento = nullptr;
    QPushButton* cmdGravarLacreNumeracao = nullptr;
    QPushButton* cmdApagarLacreNumeracao = nullptr;
    QTableWidget* grdLacres = nullptr;
    // Tab 2
    QLineEdit* txtCntr = nullptr;
    QLineEdit* txtLacrePesq = nullptr;
    QPushButton* cmdPesquisaContainer = nullptr;
    QPushButton* cmdDesvincula = nullptr;
    QTableWidget* grdLacresConsulta = nullptr;
    // Tab 3
    QLineEdit* txtDepot = nullptr;
    ComboNome* cboDepot = nullptr;
    QLineEdit* txtRefCaixa = nullptr;
    QLineEdit* txtLetraLacreRetirada = nullptr;
    QLineEdit* txtLetraLacreRetiradaFinal = nullptr;
    QLineEdit* txtLacreAvulsoInicial = nullptr;
    QLineEdit* txtLacreAvulsoFinal = nullptr;
    QLineEdit* rozDtRetAvulsa = nullptr;
    QLineEdit* rozHoraRetAvulsa = nullptr;
    QLineEdit* txtNomeRetirador = nullptr;
    QLineEdit* txtEmpresaRetirador = nullptr;
    QLineEdit* txtObsRetirador = nullptr;
    QPushButton* cmdGravarRetiradaAvulsa = nullptr;
    QPushButton* cmdApagarRetiradaAvulsa = nullptr;
    QPushButton* cmdImprimeRetiradaAvulsa = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    bool digitaNaListaDeLacres(const QKeyEvent& k);

private:
    QWidget* montaCaixas();
    QWidget* montaNumeracao();
    QWidget* montaManutencao();
    QWidget* montaRetirada();
    void abreCaixa();
    void incluiCaixa();
    void alteraCaixa();
    void excluiCaixa();
    void incluiNumeracao();
    void apagaNumeracao();
    bool pesquisa();
    void desvincula();
    void retira();
    void cancelaRetirada();
    void imprimeComprovante();
    void confereLetras(QLineEdit* caixa);
    void mostraLista(QTableWidget* grade, const QList<dados::LinhaLacre>& linhas, bool comCaixa);

    ParCodigoNome* deposito_ = nullptr;
};

}  // namespace qv
