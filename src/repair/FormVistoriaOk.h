#pragma once

// The base of the two sound-unit survey screens (on a visit, frmEstimativasOk, and on a receipt
// pre-registration, frmEstimativasPreOk): the unit block with its finder, the status and client rows,
// the survey moment, surveyor, material and tare rows, the button bar, the pairs, the common wiring,
// the clearing, the load's common fills and ending, the date and time checks on leaving their boxes,
// the save's common checks and record, its log row and the EIR button. Each screen keeps what is its
// own: the row extras, the record it loads, its first tests and its save.

#include "repair/BlocoUnidadeEstimativa.h"

#include <variant>
#include "repair/FormatosEstimativa.h"
#include "repair/VistoriaOkComum.h"
#include "common/Preenchimento.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <optional>

class QGridLayout;

namespace qv {

class ComboNome;
class ParCodigoNome;
class ProcuraVisitaEstimativa;

class FormVistoriaOk : public QWidget {
    Q_OBJECT
public:
    // Controls, by their control names.
    QComboBox* cboContainer = nullptr;
    QLabel *lblISO = nullptr, *lblDtEntrada = nullptr, *lblPatio = nullptr, *lblAtividade = nullptr, *lblClientePrinc = nullptr,
           *lblStatusCntr = nullptr, *lblStatusNome = nullptr;
    QLineEdit *rozDtEst = nullptr, *rozHora = nullptr, *txtVistoriado = nullptr, *txtCodCarga = nullptr, *txtTara = nullptr,
              *txtCSC = nullptr, *txtMGW = nullptr, *rozDTManuf = nullptr, *txtMater = nullptr;
    ComboNome *cboVistoriado = nullptr, *cboCarga = nullptr, *cboMaterial = nullptr;
    QPushButton *cmdGravar = nullptr, *cmdNovo = nullptr, *cmdSair = nullptr, *cmdeEIR = nullptr;
    ParCodigoNome *parVistoriado = nullptr, *parCarga = nullptr, *parMaterial = nullptr;

protected:
    // The unit block (its finder reads `busca`: the whole list, or block by block as the list scrolls),
    // its controls taken as the screen's, the manufacture month captioned "Data Fabric.".
    using FinderVistoria = std::variant<BuscaVisitasEstimativa, LeBlocoVisitasEstimativa>;
    FormVistoriaOk(QWidget* parent, const QString& nome, const QString& titulo, FinderVistoria busca);

    // The status code and name on row `linha`, columns 0 to 3.
    void poeStatus(int linha);
    // The line on row `linha`, columns 0 to 3.
    void poeArmador(int linha);
    // The survey moment and surveyor rows from `linha` on, then the material and the tare on the row
    // left in `linha` (columns 0 to 3).
    void poeVistoria(int& linha);
    // The button bar, the pairs (the surveyor's list and the cargo's as the screen defines them), the
    // keys and the wiring every survey shares.
    void completa(const DefinicaoPar& vistoriado, const DefinicaoPar& carga);

    // What is loaded, its entry moment; the load, the clearing and the save of the screen.
    virtual bool carregada() const = 0;
    virtual QDateTime entrada() const = 0;
    virtual void carrega() = 0;
    virtual void novo() = 0;
    virtual void gravar() = 0;

    // The clearing every survey shares, from the boxes to the focus on the number.
    void limpaVistoria();

    // The unit's data the load shows alike (any record with the load's fields; its status apart),
    // through the screen's fill place: while a box shows the unit's stored value, the save writes that
    // value back (a CSC wider than the box, an MGW or tare with more decimals than shown).
    template <typename Unidade>
    void mostraUnidade(const Unidade& u, const QString& status)
    {
        Preenchimento& p = *preenchimento_;
        const auto m = Preenchimento::Modo::Correcao;
        p.preenche(lblDtEntrada, u.dataIn, m, u.dataIn.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        p.preenche(lblISO, u.typeCode, m);
        p.preenche(txtCSC, u.csc, m);
        // A unit without CSC is proposed "ACEP", which the save then writes as typed.
        if (txtCSC->text().isEmpty())
            txtCSC->setText(QStringLiteral("ACEP"));
        // A tare of 1999 or less is not proposed: the surveyor types it.
        if (u.tara && *u.tara > 1999)
            p.preenche(txtTara, *u.tara, m, est::numeroDoBanco(*u.tara));
        else
            p.preenche(txtTara, QVariant(), m);
        p.preenche(lblStatusCntr, status, m);
        p.preenche(lblStatusNome, u.statusNome, m);
        p.preenche(lblClientePrinc, u.armNome, m);
        lblClientePrinc->setProperty("tag", u.armId);
        parCarga->defineCondicao(vistoriaok::kCondicaoCarga, {u.armId});
        // The cargo "OU" is not proposed: the surveyor picks one.
        if (!u.cargCode.isEmpty() && u.cargCode != QLatin1String("OU"))
            p.preenche(parCarga, u.cargCode, m);
        else
            p.preenche(parCarga, QVariant(), m);
        p.preenche(parMaterial, u.materCode.isEmpty() ? QStringLiteral("ST") : u.materCode, m);
        cmdeEIR->setVisible(u.armCode == QLatin1String("ROZ"));
        p.preenche(lblAtividade, u.atividadeNome, m);
        p.preenche(rozDTManuf, u.fabricacao.isValid() ? QVariant(u.fabricacao) : QVariant(), m,
                   u.fabricacao.isValid() ? u.fabricacao.toString(QStringLiteral("MM/yyyy")) : QString());
        if (u.payload)
            p.preenche(txtMGW, *u.payload, m, est::numeroDoBanco(*u.payload));
        else
            p.preenche(txtMGW, QVariant(), m);
        p.preenche(lblPatio, u.depotCode, m);
    }

    // The load's end once the unit is accepted: the notice of a unit already gone, the number closed,
    // `aceita` (the screen keeps what it loaded), the newest estimate's moment and surveyor (a damage
    // one disables the save after `avisoAvarias`) and a pending instruction.
    template <typename Estimativa>
    void concluiCarga(db::Connection& c, bool completado, const std::function<void()>& aceita, const std::optional<Estimativa>& maisNova,
                      const QString& avisoAvarias, const QString& numero, Ampulheta& ampulheta)
    {
        avisaSeSaiu(completado, ampulheta);
        cboContainer->setEnabled(false);
        aceita();
        if (!vistoriaok::mostraEstimativaMaisNova(maisNova, rozDtEst, rozHora, parVistoriado, cmdGravar, ampulheta, avisoAvarias))
            return;
        vistoriaok::mostraInstrucaoPendente(c, numero, ampulheta);
    }

    // What the save's common checks accepted.
    struct Conferidos {
        QDateTime vistoria;
        QDate fabricacao;
        double mgw = 0, tara = 0;
    };
    // The checks after the screen's first tests (the number and the cargo): the tare, CSC, MGW,
    // manufacture month, material and hour, a tare that is a number, and the moment not after the
    // server's now.
    std::optional<Conferidos> conferidos(const QDate& data);
    // The save's common fields of the screen's record.
    template <typename Gravacao>
    void preenche(Gravacao& g, const Conferidos& v) const
    {
        g.referencia = cboContainer->currentText();
        g.vistoria = v.vistoria;
        g.usuaId = parVistoriado->id().toLongLong();
        g.cargId = parCarga->id().toLongLong();
        g.csc = preenchimento_->texto(txtCSC, txtCSC->text().trimmed()).toString();
        g.fabricacao = v.fabricacao;
        g.mgw = v.mgw;
        g.tara = v.tara;
        g.materId = parMaterial->id().toLongLong();
    }
    // The save's log row.
    static void registraGravacao(const QString& referencia, bool inclusao);

    QDate dataVistoria() const;
    std::optional<QTime> horaVistoria() const;
    // The manufacture month typed is a month.
    bool fabricacaoValida() const;

    BlocoUnidadeEstimativa* bloco_ = nullptr;
    QGridLayout* grade_ = nullptr;
    ProcuraVisitaEstimativa* procura_ = nullptr;
    Preenchimento* preenchimento_ = nullptr;
    // The survey moment's check compares with the entry cut to the minute (false: the entry itself).
    bool horaComEntradaAoMinuto_ = true;

private:
    void avisaSeSaiu(bool completado, Ampulheta& ampulheta);
    void conferirData(QWidget* novoFoco);
    void conferirHora(QWidget* novoFoco);
    void consultaEIR();
};

}  // namespace qv
