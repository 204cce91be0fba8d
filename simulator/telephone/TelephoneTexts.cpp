/*
 * Builds the telephone's sentences by joining fixed Czech phrases with fields of station and
 * block-post records, the train number and the said time passed in as text. Small helpers supply
 * the preposition variant, the signature verb and the closing dot. The message builders compose
 * those helpers, and StationCallerWords also returns the answer lines that an incoming dialog
 * offers. No function checks its inputs, so an empty name or number simply leaves a gap in the
 * sentence.
 */
#include "simulator/telephone/TelephoneTexts.h"

#include "common/TextUtils.h"
#include "simulator/network/LineRecords.h"
#include "simulator/network/StationRecords.h"

namespace {

// Gives the ending after a one-letter preposition. With the flag set it yields "e ", so "z"
// becomes "ze "; otherwise it yields a single space. The flag comes from the record's UseZe or
// UseVe, never from the name itself.
QString grammar(bool flag) {
    return flag ? QStringLiteral("e ") : QStringLiteral(" ");
}

// Appends a full stop with no space after it; each caller adds its own space before the next
// words.
QString dot(const QString& name) {
    return name + u'.';
}

} // namespace

QString FromPlace(bool useZe, const QString& nazevZ) {
    return u'z' + grammar(useZe) + nazevZ;
}

QString InPlace(bool useVe, const QString& nazevV) {
    return u'v' + grammar(useVe) + nazevV;
}

// The verb takes the feminine ending unless `man` is set. For name "X" the result is "Rozuměl X"
// when man is true and "Rozuměla X" when it is false.
QString Understood(bool man, const QString& name) {
    return QStringLiteral("Rozuměl") + (man ? QStringLiteral(" ") : QStringLiteral("a ")) + name;
}

// Trims the blanks TimeToText leaves around the time, so the value sits between words with single
// spaces.
QString SaidTime(double time) {
    return TimeToText(false, time).trimmed();
}

// Offer and predicted departure expect a choice, so their second answer is the waiting refusal and
// answer2Shown is true. The two notices carry only an acknowledgement and leave the second answer
// empty. An unknown kind returns an all-empty CallerWords with answer2Shown false.
CallerWords StationCallerWords(const TStation& caller, const TStation& own, TMessageKind kind,
                               const QString& n, const QString& t, const QString& prefix) {
    const QString train = QStringLiteral("Vlak ") + n + u' ';
    const QString from = FromPlace(caller.UseZe, caller.NazevZ);
    const QString wait = QStringLiteral("Nikoliv, čekejte.");
    switch (kind) {
    case TMessageKind::Offer:
        // The prefix stands before the question, so on a line with block posts the last-train
        // sentence leads the offer. The first answer repeats the train, the caller's place and the
        // time, signed with the player's own Vypravci.
        return {prefix + QStringLiteral("Přijmete vlak ") + n + QStringLiteral(" s odjezdem ") + from +
                    QStringLiteral(" v ") + t + QStringLiteral("? ") + dot(caller.Vypravci),
                QStringLiteral("Ano, přijímám vlak ") + n + QStringLiteral(" s odjezdem ") + from +
                    QStringLiteral(" v ") + t + QStringLiteral(". ") + dot(own.Vypravci),
                wait, true};
    case TMessageKind::ArrivalNotice: {
        // The words and the answer share the opening "Vlak N v <place>. ". Only the signature
        // differs: the caller's Vypravci for the words, the Understood form of the player's for
        // the answer.
        const QString at = train + InPlace(caller.UseVe, caller.NazevV) + QStringLiteral(". ");
        return {at + dot(caller.Vypravci), at + dot(Understood(own.VypravciMale, own.Vypravci)), {}, false};
    }
    case TMessageKind::PredictedDeparture: {
        const QString said = train + QStringLiteral("odjede ") + from + QStringLiteral(" v ") + t;
        // The caller's words are just the sentence with a dot and no signature. The answer adds
        // "Rozumím" and the player's ZkracenyNazev.
        return {dot(said), said + QStringLiteral(". Rozumím ") + dot(own.ZkracenyNazev), wait, true};
    }
    case TMessageKind::DepartureNotice: {
        const QString said =
            train + QStringLiteral("odjel ") + from + QStringLiteral(" v ") + t + QStringLiteral(". ");
        return {
            said + dot(caller.Vypravci), said + dot(Understood(own.VypravciMale, own.Vypravci)), {}, false};
    }
    default:
        return {};
    }
}

// A block post only announces an arrival. The sentence is built like the station arrival notice
// from the post's place and Hlaskar, with no second answer.
CallerWords PostCallerWords(const TBlockPost& post, const TStation& own, const QString& n) {
    const QString at =
        QStringLiteral("Vlak ") + n + u' ' + InPlace(post.UseVe, post.NazevV) + QStringLiteral(". ");
    return {at + dot(post.Hlaskar), at + dot(Understood(own.VypravciMale, own.Vypravci)), {}, false};
}

QString OfferAcceptedText(const TStation& own, const TStation& answering, const QString& n,
                          const QString& t) {
    return QStringLiteral("Ano, přijímám vlak ") + n + QStringLiteral(" s odjezdem ") +
           FromPlace(own.UseZe, own.NazevZ) + QStringLiteral(" v ") + t + QStringLiteral(". ") +
           dot(answering.Vypravci);
}

// Each reply starts with "; " so that offerAnswered can append one sentence per block post after
// the station's acceptance. HoldTrains gives the warning; any other state gives the
// acknowledgement with the post's ZkracenyNazev.
QString PostReplyText(const TBlockPost& post, TPostReplyState replyState) {
    if (replyState == TPostReplyState::HoldTrains)
        return QStringLiteral("; Zadržte vlaky, trať obsazena! ") + dot(post.Hlaskar);
    return QStringLiteral("; Rozumím, ") + dot(post.ZkracenyNazev);
}

QString RefusedText(const TStation& answering, const QString& reason) {
    return QStringLiteral("Nikoliv, čekejte. ") + AlreadyAnnouncedText(answering, reason);
}

// The trim means an empty reason leaves just the signature, with no leading space.
QString AlreadyAnnouncedText(const TStation& answering, const QString& reason) {
    return (reason + u' ' + dot(answering.Vypravci)).trimmed();
}

QString ArrivalAcceptedText(const TStation& own, bool man, const QString& name, const QString& n) {
    return QStringLiteral("Vlak ") + n + u' ' + InPlace(own.UseVe, own.NazevV) + QStringLiteral(". ") +
           dot(Understood(man, name));
}

// Nothing is trimmed here, so an empty reason leaves two spaces before the name.
QString ArrivalRefusedText(const QString& name, const QString& reason) {
    return QStringLiteral("Odhláška je neplatná. ") + reason + u' ' + dot(name);
}

QString DepartureConfirmedText(const TStation& own, const TStation& answering, const QString& n,
                               const QString& t) {
    return QStringLiteral("Vlak ") + n + QStringLiteral(" odjel ") + FromPlace(own.UseZe, own.NazevZ) +
           QStringLiteral(" v ") + t + QStringLiteral(". ") +
           dot(Understood(answering.VypravciMale, answering.Vypravci));
}

QString PredictedAcceptedText(const TStation& own, const TStation& answering, const QString& n,
                              const QString& t) {
    return QStringLiteral("Vlak ") + n + QStringLiteral(" odjede ") + FromPlace(own.UseZe, own.NazevZ) +
           QStringLiteral(" v ") + t + QStringLiteral(". Rozumím ") + dot(answering.ZkracenyNazev);
}

// Mirrors the caller's words of StationCallerWords from the player's side, using the player's own
// place and Vypravci. The predicted departure ends with the time and a dot and has no signature.
// An unknown kind gives an empty text.
QString OutgoingMessageText(const TStation& own, TMessageKind kind, const QString& n, const QString& time,
                            const QString& prefix) {
    const QString from = FromPlace(own.UseZe, own.NazevZ);
    switch (kind) {
    case TMessageKind::Offer:
        return prefix + QStringLiteral("Přijmete vlak ") + n + QStringLiteral(" s odjezdem ") + from +
               QStringLiteral(" v ") + time + QStringLiteral("? ") + dot(own.Vypravci);
    case TMessageKind::ArrivalNotice:
        return QStringLiteral("Vlak ") + n + u' ' + InPlace(own.UseVe, own.NazevV) + QStringLiteral(". ") +
               dot(own.Vypravci);
    case TMessageKind::PredictedDeparture:
        return QStringLiteral("Vlak ") + n + QStringLiteral(" odjede ") + from + QStringLiteral(" v ") +
               dot(time);
    case TMessageKind::DepartureNotice:
        return QStringLiteral("Vlak ") + n + QStringLiteral(" odjel ") + from + QStringLiteral(" v ") + time +
               QStringLiteral(". ") + dot(own.Vypravci);
    default:
        return {};
    }
}
