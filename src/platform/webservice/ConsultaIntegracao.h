#pragma once

// The integration status lookup of an export appointment's requisition number: what the shipping
// line's integration says about the truck's ticket, as one reply line of tagged fields separated by ","
// ("STATUS:OK,TICKET:...,BOOKING:...,ARMADOR:...,DATA:...,HORARIO:...,CPF:...,MOTORISTA:...,PLACA:...,
// CLIENTE:..."; an error reply "STATUS:ERRO,<message>"). No service answers it yet: the lookup answers
// with an empty reply, which the pre-registration takes as "nothing to tell". A service put in its place
// answers in the same format, or with an empty reply when it has nothing.

#include <QString>

#include <functional>

namespace qv::webservice {

// Who answers: the requisition number and the appointment line's code in, the reply out.
using RespondeConsultaIntegracao = std::function<QString(const QString& requisicao, const QString& armador)>;

// The reply for the requisition and line; empty while no service is set.
QString Consulta_Integracao(const QString& requisicao, const QString& armador);

// Puts a service in place of the empty answer (an empty function puts the empty answer back).
void defineConsultaIntegracao(RespondeConsultaIntegracao f);

}  // namespace qv::webservice
