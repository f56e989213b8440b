#pragma once

#include "engine/data/Record.h"
#include "game/Gloamrun.h"

#include <string>
#include <vector>

namespace Gloamrun {

struct ServerSettings {
    bool UseLocalHost = false;
    std::string Port;
    std::string Domain;
    std::string LogPort;
    std::string LogDomain;
    FIELDS(UseLocalHost, Port, Domain, LogPort, LogDomain)
};

struct CloudSaveSettings {
    std::string Url;
    // The secret words that sign the three requests.
    std::string UploadKey;
    std::string DownloadKey;
    std::string DeleteKey;
    FIELDS(Url, UploadKey, DownloadKey, DeleteKey)
};

// Each is "host" or "host:port". The foreign ones are asked first.
struct TimeSettings {
    std::vector<std::string> ForeignHosts;
    std::vector<std::string> DomesticHosts;
    FIELDS(ForeignHosts, DomesticHosts)
};

struct GiftCodeSettings {
    std::string Url;
    FIELDS(Url)
};

struct RecommendSettings {
    std::string Url;
    std::string Game;
    FIELDS(Url, Game)
};

struct NetworkSettings {
    // Every request ends by then: a server that never answers would otherwise hold a request, and whatever waits on
    // its answer, for good.
    double TimeoutSeconds = 20;
    // A PEM file that replaces the system's list of certificate authorities.
    std::string AuthoritiesFile;
    FIELDS(TimeoutSeconds, AuthoritiesFile)
};

struct PublisherSettings {
    std::string AppId;
    std::string SocialAppId;
    std::string CrashAppId;
    // Whether the stand-in's age service wants to be told the player's age.
    bool AsksAge = false;
    FIELDS(AppId, SocialAppId, CrashAppId, AsksAge)
};

struct ShareSettings {
    struct Platform {
        std::string AppId;
        std::string Secret;
        FIELDS(AppId, Secret)
    };

    std::string AppKey;
    Platform WeiXin;
    Platform QQ;
    FIELDS(AppKey, WeiXin, QQ)
};

// The game's id in each phone maker's market.
struct MarketSettings {
    std::string Mi;
    std::string Oppo;
    std::string Vivo;
    FIELDS(Mi, Oppo, Vivo)
};

// The addresses, ids and secrets of the outside services; see docs/online.md. Where an address is empty, a stand-in
// answers.
struct OnlineSettings {
    ServerSettings Server;
    CloudSaveSettings CloudSave;
    TimeSettings Time;
    GiftCodeSettings GiftCodes;
    RecommendSettings Recommend;
    NetworkSettings Network;
    PublisherSettings Publisher;
    ShareSettings Share;
    MarketSettings Markets;
    FIELDS(Server, CloudSave, Time, GiftCodes, Recommend, Network, Publisher, Share, Markets)

    // From the build configuration's "Services".
    static OnlineSettings Read();
};

} // namespace Gloamrun
