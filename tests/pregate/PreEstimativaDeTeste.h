#pragma once

// The receipt pre-registration world with what a pre-gate estimate needs: line 3 MSC numbers its
// estimates "SPA" from counter 41 and charges 20.00 an hour (30.00 reefer, franchise 100.00); surveyor 7
// EVA; damage 71 "DT", location 72 "DX1N"; services 81 "RP1" (a repair) and 82 "WSH" "WASHING 20 UNIT";
// washing kind 3 (20', simple) at 55.555; cargo 61 CAF active for the line; materials as seeded (13 dry).

#include "pregate/dados/PreEstimativas.h"

#include "PreCadRecebDeTeste.h"

namespace qv::test {

inline constexpr qint64 kPreVistoriador = 7;
inline constexpr qint64 kPreAvaria = 71, kPreLocal = 72;
inline constexpr qint64 kPreServReparo = 81, kPreServLavagem = 82;
inline constexpr qint64 kPreCondicaoAvariado = 5;   // "D", survey status "AR"

class MundoPreEstimativa : public MundoPreCadReceb {
protected:
    void SetUp() override
    {
        MundoPreCadReceb::SetUp();
        if (IsSkipped())
            return;
        executa(QStringLiteral("UPDATE ARMADOR SET ARM_DEPOT_TERM = 'SPA', ARM_SEQ_EST = 41, ARM_HH = 20, ARM_HH_REEF = 30, "
                               "ARM_FRANQUIA = 100, ARM_UND = 'US', ARM_COD_PROPRIO = 0 WHERE ARM_ID = 3"));
        executa(QStringLiteral("INSERT INTO USUARIOS (USUA_ID, USUA_LOGIN, USUA_NOME) VALUES (7, 'EVA', 'EVA VISTORIADORA')"));
        executa(QStringLiteral("INSERT INTO REPARO_DAMAGE (DAMAG_ID, DAMAG_CODE, DAMAG_NOME) VALUES (71, 'DT', 'DENTED')"));
        executa(QStringLiteral("INSERT INTO REPARO_LOCAL (LOCAL_ID, LOCAL_CODE, LOCAL_NOME) VALUES (72, 'DX1N', 'DOOR LEFT')"));
        executa(QStringLiteral("INSERT INTO SERVICOS (SERV_ID, SERV_CODE, SERV_NOME, SERV_TP_SERV) VALUES "
                               "(81, 'RP1', 'REPAIR PANEL', 'E'), (82, 'WSH', 'WASHING 20 UNIT', 'E')"));
        executa(QStringLiteral("UPDATE LAVAGEM SET LAV_VALOR = 55.555 WHERE LAV_ID = 3"));
        executa(QStringLiteral("UPDATE CARGAS SET CARG_ATIVO = 'T' WHERE CARG_ID = 61"));
        executa(QStringLiteral("INSERT INTO ARMADOR_CARGA (ARM_ID, CARG_ID) VALUES (3, 61)"));
    }

    // An open import return awaiting survey, its unit registered with the size of its type.
    qint64 devolucao(const QString& numero = QStringLiteral("MSCU1234565"), bool reefer = false)
    {
        NovoPreCadReceb p;
        p.container = numero;
        p.typeId = reefer ? kRecReefer : kRecDry;
        p.status = QStringLiteral("WS");
        const qint64 id = preCadastro(p);
        executa(QStringLiteral("UPDATE CONTAINER SET CNTR_TAM = ? WHERE CNTR_NUMERO = ?"),
                {reefer ? QStringLiteral("40") : QStringLiteral("20"), numero});
        return id;
    }

    // What the screen hands the save for a first save of the pre-registration.
    dados::GravacaoPreEstimativa primeiraGravacao(qint64 precadId, bool reefer = false) const
    {
        dados::GravacaoPreEstimativa g;
        g.precadId = precadId;
        g.cntrId = db().scalar(QStringLiteral("SELECT CNTR_ID FROM PRECADRECEB WHERE PRECAD_ID = ?"), {precadId}).toLongLong();
        g.codigo = QStringLiteral("SPA");
        g.referencia = QStringLiteral("REF 1");
        g.dtOriginal = g.dtRevisao = QDateTime(QDate(2026, 3, 10), QTime(9, 30));
        g.usuaId = kPreVistoriador;
        g.armId = kRecMsc;
        g.vlrHora = 20;
        g.franquia = 100;
        g.status = QStringLiteral("D");
        g.conditId = kPreCondicaoAvariado;
        g.reefer = reefer;
        g.cargId = kRecCarga;
        g.csc = QStringLiteral(" CSC-9 ");
        g.fabricacao = QDate(2020, 2, 1);
        g.mgw = 30480;
        g.materId = 13;
        g.tara = 2250;
        g.documento = QStringLiteral("MSCU1234565");
        g.usuario = QStringLiteral("EVA");
        return g;
    }

    // A line as the editor hands it over (a new one unless itesId is given).
    dados::GravacaoLinhaPre linha(qint64 esmtId, qint64 precadId, qint64 servId = kPreServReparo) const
    {
        dados::GravacaoLinhaPre l;
        l.esmtId = esmtId;
        l.precadId = precadId;
        l.servId = servId;
        l.damagId = kPreAvaria;
        l.localId = kPreLocal;
        l.respoId = 1;
        l.responsavel = QStringLiteral("O");
        l.quantidade = 1;
        l.horas = 1.5;
        l.vlrHoras = 30;
        l.vlrMaterial = 12.5;
        l.vlrHhCb = 30;
        l.vlrMatCb = 12.5;
        l.servNome = servId == kPreServLavagem ? QStringLiteral("WASHING 20 UNIT") : QStringLiteral("REPAIR PANEL");
        l.tamanho = QStringLiteral("20");
        l.documento = QStringLiteral("MSCU1234565");
        l.usuario = QStringLiteral("EVA");
        l.servCode = servId == kPreServLavagem ? QStringLiteral("WSH") : QStringLiteral("RP1");
        return l;
    }

    qint64 contador() const { return db().scalar(QStringLiteral("SELECT ARM_SEQ_EST FROM ARMADOR WHERE ARM_ID = 3")).toLongLong(); }
};

}  // namespace qv::test
