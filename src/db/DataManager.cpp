/*
 * Turns rows of the content database into lists of records, and serves the firework show from
 * tables compiled in here. The typed queries share one path: the caller's SQL goes to DbConn's
 * connection and the rows are read into the record type the method names. The firework steps are
 * flattened once, in the constructor, into a list that queryFirework walks with fireIndex, a
 * position kept between calls, so the order of those calls matters. The particle lookup keeps no
 * position.
 */
#include "db/DataManager.h"

#include <algorithm>
#include <array>

#include "db/DbConn.h"
#include "db/records/Column.h"

namespace db {

using namespace records;

namespace {
// How many steps each of the twelve fireworks has.
constexpr std::array<int, 12> fireNums = {1, 2, 3, 3, 4, 4, 5, 5, 7, 7, 7, 1};

// The pause before each step, firework by firework (one line each, as many steps as fireNums says).
constexpr float kPause = 0.2f;
// One flat run, read by a running index and not by firework, so a row's length must match its
// entry in fireNums or every later firework gets shifted pauses. The counts add up to 49; firework
// 5, for example, starts at index 1 + 2 + 3 + 3 = 9. Surplus values would not compile, but missing
// ones would silently become 0 at the end.
constexpr std::array<float, 49> kStepPauses = {
    0,                                                       //
    0,      0,                                               //
    kPause, 0,      kPause,                                  //
    kPause, 0,      kPause,                                  //
    kPause, 0,      kPause, kPause,                          //
    0,      kPause, kPause, 0,                               //
    kPause, kPause, 0,      kPause, kPause,                  //
    0,      kPause, kPause, 0,      kPause,                  //
    kPause, 0,      kPause, kPause, 0,      kPause, kPause,  //
    0,      kPause, kPause, 0,      kPause, kPause, 0,       //
    kPause, kPause, 0,      kPause, kPause, 0,      kPause,  //
    0,                                                       //
};

// The entry for n is at n - 1. The first nine share three third files in turn (entries 1, 4 and 7
// all use fw_131.plist); from the tenth on each has its own.
const firesParticle kParticles[] = {
    {"fw_111.plist", "fw_121.plist", "fw_131.plist"}, {"fw_112.plist", "fw_122.plist", "fw_132.plist"},
    {"fw_113.plist", "fw_123.plist", "fw_133.plist"}, {"fw_211.plist", "fw_221.plist", "fw_131.plist"},
    {"fw_212.plist", "fw_222.plist", "fw_132.plist"}, {"fw_213.plist", "fw_223.plist", "fw_133.plist"},
    {"fw_311.plist", "fw_321.plist", "fw_131.plist"}, {"fw_312.plist", "fw_322.plist", "fw_132.plist"},
    {"fw_313.plist", "fw_323.plist", "fw_133.plist"}, {"fw_411.plist", "fw_421.plist", "fw_431.plist"},
    {"fw_511.plist", "fw_521.plist", "fw_531.plist"}, {"fw_611.plist", "fw_621.plist", "fw_631.plist"},
    {"fw_711.plist", "fw_721.plist", "fw_731.plist"}, {"fw_811.plist", "fw_821.plist", "fw_831.plist"},
    {"fw_911.plist", "fw_921.plist", "fw_931.plist"},
};

SQLiteDB& database() {
    // The first query of the program opens the connection here, through getInstance.
    return DbConn::getInstance()->db;
}

// Record cannot be deduced from the text, so each caller has to name it.
template <typename Record>
RecordList<Record> queryRecords(const std::string& sql) {
    SQLiteQuery rows = database().execQuery(sql.c_str());
    return readRecords<Record>(rows);
}

// Hands a new record to the list, which then holds the only reference.
template <typename Record>
void append(RecordList<Record>& list, Record* record) {
    // The list must take its reference before the release below; the other way round the record
    // would be gone before it was stored.
    list.emplace_back(record);
    record->release();
}
}  // namespace

DataManager* DataManager::getInstance() {
    static DataManager* instance = new DataManager();  // never destroyed
    return instance;
}

DataManager::DataManager() {
    int iid = 0;
    for (int no = 1; no <= static_cast<int>(fireNums.size()); ++no) {
        for (int num = 1; num <= fireNums[no - 1]; ++num) {
            // iid counts from 0 for the lookup but is stored from 1, and runs on across fireworks
            // while num starts again at 1. The first step of firework 3 has index 3 and becomes
            // iid 4, no 3, num 1.
            firesDataList.push_back({iid + 1, no, num, kStepPauses[iid]});
            ++iid;
        }
    }
    firesParticleList.assign(std::begin(kParticles), std::end(kParticles));
}

int DataManager::number(const char* sql) {
    return database().execScalar(sql);
}
int DataManager::insert(const char* sql) {
    return database().execDML(sql);
}
int DataManager::update(const char* sql) {
    return database().execDML(sql);
}
int DataManager::remove(const char* sql) {
    return database().execDML(sql);
}

RecordList<IconBar> DataManager::queryIconBar(std::string sql) {
    return queryRecords<IconBar>(sql);
}
RecordList<Model> DataManager::queryModel(std::string sql) {
    return queryRecords<Model>(sql);
}
RecordList<MakeTool> DataManager::queryMakeTool(std::string sql) {
    return queryRecords<MakeTool>(sql);
}
RecordList<SpaTool> DataManager::querySpaTool(std::string sql) {
    return queryRecords<SpaTool>(sql);
}
RecordList<SpaOpt> DataManager::querySpaOpt(std::string sql) {
    return queryRecords<SpaOpt>(sql);
}
RecordList<ObjVo> DataManager::queryObj(std::string sql) {
    return queryRecords<ObjVo>(sql);
}
RecordList<Clothes> DataManager::queryClothes(std::string sql) {
    return queryRecords<Clothes>(sql);
}
RecordList<DressOpt> DataManager::queryDressOpt(std::string sql) {
    return queryRecords<DressOpt>(sql);
}
RecordList<DressPhoto> DataManager::queryDressPhotoAll(std::string sql) {
    return queryRecords<DressPhoto>(sql);
}
RecordList<MapData> DataManager::queryMap(std::string sql) {
    return queryRecords<MapData>(sql);
}
RecordList<Block> DataManager::queryBlock(std::string sql) {
    return queryRecords<Block>(sql);
}
RecordList<PenColor> DataManager::queryPenColor(std::string sql) {
    return queryRecords<PenColor>(sql);
}
RecordList<GiftVo> DataManager::queryGift(std::string sql) {
    return queryRecords<GiftVo>(sql);
}
RecordList<ModelVo> DataManager::queryPetModel(std::string sql) {
    return queryRecords<ModelVo>(sql);
}

std::vector<engine::Vec2> DataManager::queryMapPoint(std::string sql) {
    std::vector<engine::Vec2> points;
    // The end is tested before the first read, so a result without rows gives an empty list.
    for (SQLiteQuery rows = database().execQuery(sql.c_str()); !rows.eof(); rows.nextRow()) {
        points.emplace_back(static_cast<float>(rows.getIntField("x", 0)), static_cast<float>(rows.getIntField("y", 0)));
    }
    return points;
}

RecordList<FireworkVo> DataManager::queryFirework(int n) {
    RecordList<FireworkVo> steps;
    if (n < 1 || n > static_cast<int>(fireNums.size())) return steps;
    int left = static_cast<int>(firesDataList.size()) - fireIndex;
    // n sets only how many steps are taken, not which. A first call with n = 3 returns iid 1 to 3,
    // which belong to fireworks 1 and 2, and leaves fireIndex at 3. With one step left, n = 11
    // asks for 7 and gets 1; after that each call gives an empty list, as nothing here moves
    // fireIndex back.
    for (int count = std::min(fireNums[n - 1], left); count > 0; --count) {
        const firesData& step = firesDataList[fireIndex++];
        auto* record = new FireworkVo();
        record->setIid(step.iid);
        record->setNo(step.no);
        record->setNum(step.num);
        record->setSec(step.sec);
        append(steps, record);
    }
    return steps;
}

RecordList<FireworkPSQ> DataManager::queryFireworkPSQ(int n) {
    RecordList<FireworkPSQ> result;
    // The bound is the particle table's own 15, so 13 to 15 are valid here though queryFirework
    // refuses them. fireIndex is untouched, and the same n gives the same files each time.
    if (n < 1 || n > static_cast<int>(firesParticleList.size())) return result;
    firesParticle particle = firesParticleList[n - 1];
    auto* record = new FireworkPSQ();
    record->setPsq1(particle.psq1);
    record->setPsq2(particle.psq2);
    record->setPsq3(particle.psq3);
    append(result, record);
    return result;
}

}  // namespace db
