#include "repair/BlocoUnidadeEstimativa.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "repair/dados/EstimativaTela.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QCompleter>
#include <QIdentityProxyModel>
#include <QStandardItemModel>

#include <optional>

namespace qv {

// The finder's list: the combo's own kind of model (items, texts, item data as before), which reads its
// next block when the list view asks for more (scrolled to its end, or not yet filled).
class ModeloVisitas : public QStandardItemModel {
public:
    ModeloVisitas(LeBlocoVisitasEstimativa bloco, QObject* pai) : QStandardItemModel(0, 1, pai), bloco_(std::move(bloco)) {}

    // A new list: its first block, read now; the list reads on only once `mostra` has put it in.
    QList<dados::VisitaDaEstimativa> primeiroBloco(const QString& prefixo)
    {
        prefixo_ = prefixo;
        ultima_.reset();
        haMais_ = false;
        return bloco_(banco(), prefixo, nullptr, kVisitasPorBloco);
    }
    void mostra(const QList<dados::VisitaDaEstimativa>& v)
    {
        if (columnCount() == 0)
            setColumnCount(1);
        for (const dados::VisitaDaEstimativa& x : v)
            appendRow(item(x));
        lembra(v);
    }

    bool canFetchMore(const QModelIndex& pai) const override { return !pai.isValid() && haMais_; }

    void fetchMore(const QModelIndex& pai) override
    {
        if (!canFetchMore(pai))
            return;
        haMais_ = false;   // a failed read is not tried again on every scroll
        QList<dados::VisitaDaEstimativa> v;
        try {
            Ampulheta a;
            v = bloco_(banco(), prefixo_, &*ultima_, kVisitasPorBloco);
        } catch (const std::exception& e) {
            mostraFalha(e);
            return;
        }
        for (const dados::VisitaDaEstimativa& x : v)
            appendRow(item(x));
        lembra(v);
    }

    static QStandardItem* item(const dados::VisitaDaEstimativa& v)
    {
        auto* i = new QStandardItem(dados::FormataNumeroCntr(v.numero));
        i->setData(v.crunId, Qt::UserRole);
        return i;
    }

private:
    void lembra(const QList<dados::VisitaDaEstimativa>& v)
    {
        haMais_ = v.size() >= kVisitasPorBloco;
        if (!v.isEmpty())
            ultima_ = v.last();
    }

    LeBlocoVisitasEstimativa bloco_;
    QString prefixo_;
    std::optional<dados::VisitaDaEstimativa> ultima_;
    bool haMais_ = false;
};

namespace {

// What the box's completer sees of the list: the entries read so far. Completing a typed text must not
// read the rest of a long list (a completer fetches everything its model offers).
class SemLeituraAdiante : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    bool canFetchMore(const QModelIndex&) const override { return false; }
    void fetchMore(const QModelIndex&) override {}
};

// A finder that reads its whole list at once: its first block is all of it.
LeBlocoVisitasEstimativa blocoUnico(BuscaVisitasEstimativa busca)
{
    return [busca = std::move(busca)](db::Connection& c, const QString& prefixo, const dados::VisitaDaEstimativa* depois, int) {
        return depois ? QList<dados::VisitaDaEstimativa>() : busca(c, prefixo);
    };
}

}  // namespace

ProcuraVisitaEstimativa::ProcuraVisitaEstimativa(QComboBox* combo, LeBlocoVisitasEstimativa bloco)
    : QObject(combo), combo_(combo), modelo_(new ModeloVisitas(std::move(bloco), combo))
{
    combo->setModel(modelo_);
    if (QCompleter* completa = combo->completer()) {
        auto* proxy = new SemLeituraAdiante(completa);
        proxy->setSourceModel(modelo_);
        completa->setModel(proxy);
    }
    aoPerderFoco(combo, [this](QWidget*) { procura(); });
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this](int) { emit escolhida(); });
}

ProcuraVisitaEstimativa::ProcuraVisitaEstimativa(QComboBox* combo, BuscaVisitasEstimativa busca)
    : ProcuraVisitaEstimativa(combo, blocoUnico(std::move(busca)))
{
}

qint64 ProcuraVisitaEstimativa::crunId() const
{
    return combo_ && combo_->currentIndex() >= 0 ? combo_->currentData().toLongLong() : 0;
}

void ProcuraVisitaEstimativa::procura()
{
    if (!combo_ || !ativo_ || !combo_->isEnabled())
        return;
    const QString texto = combo_->currentText();
    if (texto.isEmpty() || combo_->findText(texto) >= 0)
        return;
    if (opcoes_.copiaTexto && !(opcoes_.copiaSoComTexto && texto.trimmed().isEmpty()))
        CopiaClipboard(combo_);
    QString numero = dados::numeroSemFormato(texto).toUpper();
    if (opcoes_.tiraApostrofos)
        numero.remove(QLatin1Char('\''));
    QList<dados::VisitaDaEstimativa> visitas;
    try {
        Ampulheta a;
        visitas = modelo_->primeiroBloco(numero);
    } catch (const std::exception& e) {
        mostraFalha(e);
        return;
    }
    combo_->clear();
    combo_->setEditText(QString());
    modelo_->mostra(visitas);
    // The first block tells "exactly one" apart: a block that is not full is the whole list.
    if (visitas.size() == 1) {
        combo_->setCurrentIndex(0);
        emit escolhida();
    } else {
        combo_->setCurrentIndex(-1);
        // Under SoVarias a search that finds nothing leaves the focus where the user sent it.
        const bool varias = visitas.size() > 1;
        if (opcoes_.abre != OpcoesProcuraVisita::Lista::SoVarias || varias)
            combo_->setFocus(Qt::OtherFocusReason);
        const bool abre = opcoes_.abre == OpcoesProcuraVisita::Lista::NenhumaOuVarias ||
                          (opcoes_.abre == OpcoesProcuraVisita::Lista::SoVarias && varias);
        if (abre)
            combo_->showPopup();
    }
}

namespace {

QLabel* rotulo(QWidget* pai, const QString& nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    return l;
}

ComboNome* comboNome(QWidget* pai, const QString& nome)
{
    auto* c = new ComboNome(pai);
    c->setObjectName(nome);
    return c;
}

}  // namespace

BlocoUnidadeEstimativa::BlocoUnidadeEstimativa(QWidget* pai, LeBlocoVisitasEstimativa bloco)
    : QGroupBox(QStringLiteral("Dados do Container"), pai)
{
    monta();
    procura = new ProcuraVisitaEstimativa(cboContainer, std::move(bloco));
}

BlocoUnidadeEstimativa::BlocoUnidadeEstimativa(QWidget* pai, BuscaVisitasEstimativa busca)
    : QGroupBox(QStringLiteral("Dados do Container"), pai)
{
    monta();
    procura = new ProcuraVisitaEstimativa(cboContainer, std::move(busca));
}

void BlocoUnidadeEstimativa::monta()
{
    grade = new QGridLayout(this);
    cboContainer = new QComboBox(this);
    cboContainer->setObjectName(QStringLiteral("cboContainer"));
    cboContainer->setEditable(true);
    cboContainer->setInsertPolicy(QComboBox::NoInsert);
    cboContainer->setMinimumWidth(150);
    poeCampo(grade, 0, 0, QStringLiteral("Container"), cboContainer);
    lblISO = rotulo(this, QStringLiteral("lblISO"));
    poeCampo(grade, 0, 2, QStringLiteral("Cod. ISO"), lblISO);
    lblDtEntrada = rotulo(this, QStringLiteral("lblDtEntrada"));
    poeCampo(grade, 0, 4, QStringLiteral("Dt. Entrada"), lblDtEntrada);
    rozDTManuf = novaCaixa(this, QStringLiteral("rozDTManuf"));
    defineMascara(rozDTManuf, QStringLiteral("##/####"));
    rozDTManuf->setProperty("tag", QStringLiteral("##/####"));
    rotuloFabricacao = poeCampo(grade, 1, 0, QStringLiteral("Data Manuf."), rozDTManuf);
    cboMaterial = comboNome(this, QStringLiteral("cboMaterial"));
    poeCampo(grade, 1, 2, QStringLiteral("Material"), cboMaterial);
    txtMGW = novaCaixa(this, QStringLiteral("txtMGW"), 12);
    poeCampo(grade, 1, 4, QStringLiteral("MGW"), txtMGW);
    txtCSC = novaCaixa(this, QStringLiteral("txtCSC"), 30);
    poeCampo(grade, 2, 0, QStringLiteral("C.S.C."), txtCSC);
    lblPatio = rotulo(this, QStringLiteral("lblPatio"));
    poeCampo(grade, 2, 2, QStringLiteral("Pátio"), lblPatio);
    lblAtividade = rotulo(this, QStringLiteral("lblAtividade"));
    poeCampo(grade, 2, 4, QStringLiteral("Tp. Entrada"), lblAtividade);
    txtCodCarga = novaCaixa(this, QStringLiteral("txtCodCarga"), 10);
    cboCarga = comboNome(this, QStringLiteral("cboCarga"));
    poeCampo(grade, 3, 0, QStringLiteral("Tp. Carga"), txtCodCarga);
    grade->addWidget(cboCarga, 3, 2, 1, 2);
}

}  // namespace qv
