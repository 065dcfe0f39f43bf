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

    // The unit's data the load shows alike (any record with the load's fields; its status apart).
    template <typename Unidade>
    void mostraUnidade(const Unidade& u, const QString& status)
    {
        lblDtEntrada->setText(u.dataIn.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        lblISO->setText(u.typeCode);
        txtCSC->setText(u.csc.isEmpty() ? QStringLiteral("ACEP") : u.csc);
        if (u.tara && *u.tara > 1999)
            txtTara->setText(est::numeroDoBanco(*u.tara));
        lblStatusCntr->setText(status);
        lblStatusNome->setText(u.statusNome);
        lblClientePrinc->setProperty("tag", u.armId);
        lblClientePrinc->setText(u.armNome);
        parCarga->defineCondicao(vistoriaok::kCondicaoCarga, {u.armId});
        if (!u.cargCode.isEmpty() && u.cargCode != QLatin1String("OU"))
            parCarga->mostraCodigo(u.cargCode);
        parMaterial->mostraCodigo(u.materCode.isEmpty() ? QStringLiteral("ST") : u.materCode);
        cmdeEIR->setVisible(u.armCode == QLatin1String("ROZ"));
        lblAtividade->setText(u.atividadeNome);
        rozDTManuf->setText(u.fabricacao.isValid() ? u.fabricacao.toString(QStringLiteral("MM/yyyy")) : QString());
        txtMGW->setText(u.payload ? est::numeroDoBanco(*u.payload) : QString());
        lblPatio->setText(u.depotCode);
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
        g.csc = txtCSC->text().trimmed();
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
    // The survey moment's check compares with the entry cut to the minute (false: the entry itself).
    bool horaComEntradaAoMinuto_ = true;

private:
    void avisaSeSaiu(bool completado, Ampulheta& ampulheta);
    void conferirData(QWidget* novoFoco);
    void conferirHora(QWidget* novoFoco);
    void consultaEIR();
};

}  // namespace qv
