#pragma once

// The base of the two repair-line editors (the estimate's frmItemEst and the pre-gate pre-estimate's
// frmItemEstPre): the frame "Dados do Reparo" with the line's boxes built in each editor's order and
// captions, the bindings, keys and wiring, the clearing of a new line, a stored line's boxes and
// service, the service list's look-ups, the pricing's common steps up to the procedure's result, and
// the save record's common fields. The opener (the screen that opened the editor) works again however
// the editor ends. Each editor keeps its own rows, rates, checks and save.

#include "common/Vinculador.h"
#include "common/dados/RetratoLinha.h"
#include "repair/ControlesItemEst.h"
#include "repair/FormatosEstimativa.h"
#include "repair/dados/ItensEstimativa.h"
#include "repair/dados/Precificacao.h"
#include "shell/Sessao.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QCloseEvent;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

class Ampulheta;
class ComboNome;
class ParCodigoNome;
class Preenchimento;

class FormItemEstimativa : public QWidget {
    Q_OBJECT
public:
    ~FormItemEstimativa() override;

    // Controls, by their control names.
    QLabel *lblItem = nullptr, *TipUnidade = nullptr, *lblStatus = nullptr, *lblArmador = nullptr;
    QLineEdit *txtCodResp = nullptr, *txtCodLocal = nullptr, *txtCodAvaria = nullptr, *txtCodServico = nullptr;
    ComboNome *cboResponsavel = nullptr, *cboLocal = nullptr, *cboAvarias = nullptr, *cboServico = nullptr;
    QLabel *lblTraducao = nullptr, *lblMaterial = nullptr, *lblUnidade = nullptr, *lblTpCalc = nullptr;
    QLineEdit *txtComprimento = nullptr, *txtLargura = nullptr, *txtQuantidade = nullptr, *txtObservacao = nullptr;
    QCheckBox* chkAdicional = nullptr;
    QRadioButton *optAju = nullptr, *optSold = nullptr, *optNulo = nullptr;
    QLabel *lblQtdHoras = nullptr, *lblTotalHH = nullptr, *lblTotalMat = nullptr, *lblTotal = nullptr;
    QLineEdit *txtQtdHoras = nullptr, *txtVlrHHCobr = nullptr, *txtVlrMatCobr = nullptr;
    QPushButton *cmdGravar = nullptr, *cmdNovo = nullptr, *cmdFechar = nullptr;
    ParCodigoNome *parLocal = nullptr, *parAvaria = nullptr, *parResponsavel = nullptr;

    // The tariff item's equipment kind of the last pricing ("CON", "REF", "MAQ" ...).
    QString strTpEquip;

protected:
    explicit FormItemEstimativa(QWidget* parent = nullptr);
    void closeEvent(QCloseEvent* e) override;

    enum class Par { Responsavel, Local, Avaria, Servico };
    // How an editor lays its line out.
    struct Forma {
        std::array<Par, 4> pares;               // the pairs on rows 2 to 5, in this order
        bool quantidadePrimeiro = false;        // the quantity box built before the two measures
        QString rotuloComprimento, rotuloLargura, rotuloQuantidade;
        QString condicaoAvaria;                 // the damage list's condition
    };
    // The frame with its header, pairs, service description, measures (rows 8 and 9) and the upgrade
    // box (row 10).
    void montaDados(const Forma& f);
    // The observation on row `linha` and the calculated and charged values on the two rows after it.
    void montaObservacaoEValores(int linha);
    // The buttons under the frame: "&Relacionar" and "&Fechar", with "&Novo" between them in a frame of
    // their own when `comNovo`.
    void montaBotoes(bool comNovo);
    // The pairs, the number boxes' bindings and keys, and the wiring both editors share.
    void liga();

    // What the editor asks of its own screen.
    virtual qint64 armadorDaLinha() const = 0;   // the client line the estimate is for
    virtual qint64 cntrId() const = 0;
    virtual bool codigoProprio() const = 0;
    virtual bool reefer() const = 0;
    virtual void taxaTerceiro() = 0;             // the third-party hour rate, before each look-up
    virtual void CalculaPorProcedimento() = 0;
    virtual void calculaMaoDeObra() = 0;
    virtual void gravar() = 0;

    bool terceiro() const;
    // The line whose tariff prices: the line for third parties of a "T" line when it has one.
    qint64 armadorTarifa() const;

    // A new line's boxes: all emptied (the lists' own edit boxes too when `caixasDasListas`), the item
    // number `numero` gives shown (read once the boxes are empty), the responsible code `responsavel`, the measures "0,00" and the quantity
    // "1,00", no upgrade, nothing to save yet.
    void limpaLinha(bool caixasDasListas, const std::function<QString()>& numero, const QString& responsavel);
    // A stored line's boxes and its id kept; true when the line can no longer change.
    template <typename Gravada>
    bool mostraLinha(const Gravada& g)
    {
        lblItem->setProperty("tag", g.itesId);
        novaConsulta();
        const bool fixa = itemest::mostraGravada(camposItem(), g);
        registraGuardados({g.quantidade, g.comprimento, g.largura, g.horas, g.vlrHoras, g.vlrMaterial, g.vlrHhCb, g.vlrMatCb});
        observacaoNula_ = g.observacaoNula;
        // A stored line shows the values it was saved with, and Relacionar stores them as shown: it
        // is priced again only when its quantity box is left.
        precificada_ = true;
        return fixa;
    }
    // The stored line's service as the list's only entry; false (after the notice) when its kind of
    // calculation is not set.
    bool mostraServicoGravado(const std::optional<dados::ServicoDaTarifa>& s);

    // The service list's look-ups.
    void adicionaServico(const QString& nome, qint64 servId, const QString& codigo, qint64 reparmId);
    void escolheServico(int indice);

    // The pricing's common steps: the checks before it, the measures typed, the unit of measure, the
    // tariff item's kind and measure, and the procedure. `primeiroPasso` (may be empty) refuses the
    // item before its kind is read; `aoMedir` takes the quantity and measure priced. nullopt when the
    // line is not priced now.
    struct Precificacao {
        bool terceiro = false;
        qint64 tp = 0;                          // the line for third parties (a "T" line), else 0
        std::optional<dados::PrecoCalculado> preco;
    };
    using Medida = std::function<std::optional<double>(const QString& unidade, const QString& tipoCalculo, double comprimento,
                                                       double largura, bool* unidadeConhecida)>;
    std::optional<Precificacao> precifica(const Medida& medida, const QString& ccustoVlReparo,
                                          const std::function<bool(db::Connection&, qint64 reparmId, qint64 armPreco)>& primeiroPasso,
                                          const std::function<void(double quantidade, double medida)>& aoMedir,
                                          std::optional<Ampulheta>& ampulheta);

    // The save record's fields both editors write alike.
    template <typename Registro>
    void preencheLinha(Registro& g) const
    {
        g.servId = cboServico->currentData().toLongLong();
        g.reparmId = cboServico->currentData(itemest::kPapelItem).toLongLong();
        g.damagId = parAvaria->id().toLongLong();
        g.localId = parLocal->id().toLongLong();
        g.respoId = parResponsavel->id().toLongLong();
        g.responsavel = txtCodResp->text();
        g.quantidade = numeroLido(txtQuantidade);
        g.comprimento = numeroLido(txtComprimento);
        g.largura = numeroLido(txtLargura);
        g.horas = numeroLido(txtQtdHoras);
        g.vlrHoras = numeroLido(lblTotalHH);
        g.vlrMaterial = numeroLido(lblTotalMat);
        g.vlrHhCb = numeroLido(txtVlrHHCobr);
        g.vlrMatCb = numeroLido(txtVlrMatCobr);
        g.observacao = txtObservacao->text();
        g.observacaoNula = observacaoNula_;
        g.adicional = chkAdicional->isChecked();
        g.usuario = sessao().UsuarioLogin;
    }

    void calculaTotal();

    QGroupBox* fraDados_ = nullptr;
    QGridLayout* grade_ = nullptr;
    QPointer<QWidget> opener_;
    Vinculador campos_;
    // The stored line shown, as read to show it: its save is refused when another workstation changed
    // or removed it since. Each editor names its table and the columns its save writes.
    dados::RetratoLinha retrato_;
    bool recarregaServicos_ = true;              // the list reloads from the typed name
    QString tituloFalhaServico_;                 // the title a failed service look-up is told under
    bool guardaCodigos_ = false;                 // the material and unit labels keep their codes
    // Relacionar prices a line no pricing ever ran for (a new line whose quantity box was never left)
    // before storing it (an editor whose save has no test of its own for a line never priced). A
    // stored line opened to be changed, and a line priced already, are stored as their boxes show.
    bool precificaAoRelacionar_ = false;

private:
    itemest::CamposItem camposItem() const;

    // The stored line's number boxes and totals go through the editor's fill place: while a box shows
    // the stored value, the save writes that value (a negative measure the box would refuse, more
    // decimals than its two). A new line, or another stored line, is a new look-up.
    void novaConsulta();
    // Quantity, length, width, hours, labour and material totals, charged labour and material.
    void registraGuardados(const std::array<double, 8>& guardados);
    double numeroLido(const QWidget* caixa) const;
    Preenchimento* preenchimento_ = nullptr;
    itemest::ConsultaServico servicos();

    // Relacionar: with precificaAoRelacionar_, a line never priced (a service chosen and the quantity
    // box never left) is priced first, and a pricing that refused stops the save.
    void relaciona();

    enum class Preco { Feito, Sem, Recusado };
    bool precificada_ = false;                   // a stored line shown, or a pricing that was not refused
    bool observacaoNula_ = false;                // the stored line shown had no remark (null)
    Preco preco_ = Preco::Recusado;              // how the last pricing ended

    QString rotuloComprimento_, rotuloLargura_, rotuloQuantidade_, condicaoAvaria_;
};

}  // namespace qv
