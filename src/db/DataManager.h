#pragma once

#include <string>
#include <vector>

#include "db/records/Records.h"
#include "engine/core/Geometry.h"

namespace db {

// One step of a firework show.
struct firesData {
    int iid = 0;
    int no = 0;
    int num = 0;
    float sec = 0;
};

// The three particle files of one firework.
struct firesParticle {
    std::string psq1;
    std::string psq2;
    std::string psq3;
};

// Reads the content database into records. Every query runs the caller's SQL unchanged on DbConn's connection;
// a failed query gives an empty list. The firework queries serve built-in tables instead.
class DataManager {
public:
    static DataManager* getInstance();

    DataManager();

    // execScalar of the text: the first column of the first row.
    int number(const char* sql);
    // execDML of the text: the rows changed. The three differ only in what they tell the reader.
    int insert(const char* sql);
    int update(const char* sql);
    int remove(const char* sql);

    records::RecordList<records::IconBar> queryIconBar(std::string sql);
    records::RecordList<records::Model> queryModel(std::string sql);
    records::RecordList<records::MakeTool> queryMakeTool(std::string sql);
    records::RecordList<records::SpaTool> querySpaTool(std::string sql);
    records::RecordList<records::SpaOpt> querySpaOpt(std::string sql);
    records::RecordList<records::ObjVo> queryObj(std::string sql);
    records::RecordList<records::Clothes> queryClothes(std::string sql);
    records::RecordList<records::DressOpt> queryDressOpt(std::string sql);
    records::RecordList<records::DressPhoto> queryDressPhotoAll(std::string sql);
    records::RecordList<records::MapData> queryMap(std::string sql);
    records::RecordList<records::Block> queryBlock(std::string sql);
    records::RecordList<records::PenColor> queryPenColor(std::string sql);
    records::RecordList<records::GiftVo> queryGift(std::string sql);
    records::RecordList<records::ModelVo> queryPetModel(std::string sql);
    // One point a row, from the integer columns "x" and "y".
    std::vector<engine::Vec2> queryMapPoint(std::string sql);

    // The next steps of the show, as many as firework n (1 to 12) has. The steps are taken in order across
    // calls, whatever n is: asking for fireworks 1 to 12 in turn gives each its own steps. Near the end of the
    // table only what is left comes back; a bad n gives nothing and moves nothing.
    records::RecordList<records::FireworkVo> queryFirework(int n);
    // The particle files of firework n (1 to 15), or nothing for a bad n.
    records::RecordList<records::FireworkPSQ> queryFireworkPSQ(int n);

    int getFireIndex() const { return fireIndex; }

private:
    std::vector<firesData> firesDataList;
    std::vector<firesParticle> firesParticleList;
    int fireIndex = 0;
};

}  // namespace db
