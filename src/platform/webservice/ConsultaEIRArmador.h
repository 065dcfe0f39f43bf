#pragma once

// A shipping line's EIR web service: what the line's system knows of one container's equipment (type,
// manufacture, lessor and contract, grade and, for a reefer, the machinery and its last PTI).
//
// The query goes over HTTPS (Qt Network), one POST to the line's endpoint, and waits at most
// kEsperaMs; the request and answer format is in docs/eir.md. The four settings come from the line's
// record (dados::CredenciaisApiEIR); the password and token travel only in the request's body and
// header, never in the address, and nothing here logs or shows them. Tests put a service of their own
// in place of the network with defineServicoEIR.

#include <QString>

#include <functional>

namespace qv::webservice {

// The four settings of a query.
struct ConfiguracaoEIR {
    QString senha;
    QString usuario;
    QString token;
    QString endereco;   // https://...
};

// What the service answered. `erro` is empty on success; the other fields are the service's texts as
// they came (a missing field is empty; the service may also send the text "NULL").
struct ResultadoEIR {
    QString erro;
    QString tipo1, tipo2, tipo3;          // type: size/height, equipment group ("REEF" a reefer), variant
    QString fabricacao1, fabricacao2;     // manufacture date, first and second part
    QString propriedade;                  // ownership code ("LT" a leased unit)
    QString lessor, contrato;
    QString grade;
    QString fabricante, modelo, versaoSoftware, idControlador;   // the reefer's machinery
    QString tipoPti, statusPti;                                  // its last PTI
};

// Who answers a query: the settings and the container number in, the result out.
using ServicoEIR = std::function<ResultadoEIR(const ConfiguracaoEIR&, const QString& container)>;

class ConsultaEIRArmador {
public:
    static constexpr int kEsperaMs = 20000;

    void defineSenha(const QString& v) { cfg_.senha = v; }
    void defineUsuario(const QString& v) { cfg_.usuario = v; }
    void defineToken(const QString& v) { cfg_.token = v; }
    void defineEndereco(const QString& v) { cfg_.endereco = v; }

    // Queries the container. `referencia` is the caller's own reference for the query (sent as it is;
    // empty for none). Failures (no answer in time, an address that is not https, an answer that cannot
    // be read, an error the service reports) come back in `erro`, never as an exception.
    ResultadoEIR consulta(const QString& referencia, const QString& container) const;

private:
    ConfiguracaoEIR cfg_;
};

// Reads a service's answer (the JSON object of docs/eir.md) into a result; an answer that is not such
// an object gives `erro`.
ResultadoEIR leRespostaEIR(const QByteArray& resposta);

// Puts a service in place of the network (an empty function puts the network back).
void defineServicoEIR(ServicoEIR f);

}  // namespace qv::webservice
