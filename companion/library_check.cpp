#include "companion/library_check.h"

#include <elf.h>

#include "textfiles/file_io.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace qel::companion {
namespace {

#if UINTPTR_MAX == UINT64_MAX
using Ehdr = Elf64_Ehdr;
using Phdr = Elf64_Phdr;
using Shdr = Elf64_Shdr;
using Sym = Elf64_Sym;
constexpr unsigned char kHostClass = ELFCLASS64;
inline unsigned char symbolType(unsigned char info) { return ELF64_ST_TYPE(info); }
#else
using Ehdr = Elf32_Ehdr;
using Phdr = Elf32_Phdr;
using Shdr = Elf32_Shdr;
using Sym = Elf32_Sym;
constexpr unsigned char kHostClass = ELFCLASS32;
inline unsigned char symbolType(unsigned char info) { return ELF32_ST_TYPE(info); }
#endif

constexpr unsigned char kHostByteOrder =
    std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;

#if defined(__x86_64__)
constexpr std::uint16_t kHostMachine = EM_X86_64;
#elif defined(__i386__)
constexpr std::uint16_t kHostMachine = EM_386;
#elif defined(__aarch64__)
constexpr std::uint16_t kHostMachine = EM_AARCH64;
#elif defined(__arm__)
constexpr std::uint16_t kHostMachine = EM_ARM;
#elif defined(__riscv)
constexpr std::uint16_t kHostMachine = EM_RISCV;
#elif defined(__powerpc64__)
constexpr std::uint16_t kHostMachine = EM_PPC64;
#elif defined(__s390x__)
constexpr std::uint16_t kHostMachine = EM_S390;
#elif defined(__loongarch__)
constexpr std::uint16_t kHostMachine = EM_LOONGARCH;
#else
#error "the processor of this build is not known to the library check"
#endif

// No companion library comes near this; a larger file is not read into memory at all.
constexpr std::uintmax_t kLargestLibrary = 256u << 20;

class Image {
public:
    explicit Image(std::string bytes) : bytes_(std::move(bytes)) {}

    bool holds(std::uint64_t offset, std::uint64_t size) const {
        return offset <= bytes_.size() && size <= bytes_.size() - offset;
    }
    template <typename T>
    std::optional<T> read(std::uint64_t offset) const {
        if (!holds(offset, sizeof(T))) return std::nullopt;
        T value;
        std::memcpy(&value, bytes_.data() + offset, sizeof(T));
        return value;
    }
    // The NUL-terminated name at offset inside [tableStart, tableEnd), if it ends there.
    std::optional<std::string_view> name(std::uint64_t tableStart, std::uint64_t tableEnd,
                                         std::uint64_t offset) const {
        if (offset >= tableEnd - tableStart) return std::nullopt;
        const char* start = bytes_.data() + tableStart + offset;
        const void* end = std::memchr(start, '\0', tableEnd - tableStart - offset);
        if (end == nullptr) return std::nullopt;
        return std::string_view(start, static_cast<const char*>(end) - start);
    }

private:
    std::string bytes_;
};

bool inExecutableSegment(const std::vector<Phdr>& segments, std::uint64_t address) {
    for (const Phdr& segment : segments)
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X) != 0 &&
            address >= segment.p_vaddr && address - segment.p_vaddr < segment.p_filesz)
            return true;
    return false;
}

LibraryFault checkImage(const Image& image, std::string_view exportName) {
    const auto header = image.read<Ehdr>(0);
    if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0) return LibraryFault::NotElf;
    if (header->e_ident[EI_CLASS] != kHostClass || header->e_ident[EI_DATA] != kHostByteOrder ||
        header->e_machine != kHostMachine)
        return LibraryFault::OtherMachine;
    if (header->e_type != ET_DYN) return LibraryFault::NotSharedObject;
    if (header->e_phentsize != sizeof(Phdr) || header->e_shentsize != sizeof(Shdr) ||
        header->e_phnum == 0 || header->e_shnum == 0)
        return LibraryFault::Truncated;

    std::vector<Phdr> segments;
    for (std::uint64_t i = 0; i < header->e_phnum; ++i) {
        const auto segment = image.read<Phdr>(header->e_phoff + i * sizeof(Phdr));
        if (!segment) return LibraryFault::Truncated;
        if (segment->p_type == PT_LOAD && !image.holds(segment->p_offset, segment->p_filesz))
            return LibraryFault::Truncated;
        segments.push_back(*segment);
    }
    std::vector<Shdr> sections;
    for (std::uint64_t i = 0; i < header->e_shnum; ++i) {
        const auto section = image.read<Shdr>(header->e_shoff + i * sizeof(Shdr));
        if (!section) return LibraryFault::Truncated;
        if (section->sh_type != SHT_NOBITS && !image.holds(section->sh_offset, section->sh_size))
            return LibraryFault::Truncated;
        sections.push_back(*section);
    }

    for (const Shdr& symbols : sections) {
        if (symbols.sh_type != SHT_DYNSYM || symbols.sh_link >= sections.size() ||
            symbols.sh_entsize != sizeof(Sym))
            continue;
        const Shdr& names = sections[symbols.sh_link];
        if (names.sh_type != SHT_STRTAB) continue;
        for (std::uint64_t at = symbols.sh_offset;
             at + sizeof(Sym) <= symbols.sh_offset + symbols.sh_size; at += sizeof(Sym)) {
            const auto symbol = image.read<Sym>(at);
            if (!symbol || symbol->st_shndx == SHN_UNDEF) continue;
            const auto name =
                image.name(names.sh_offset, names.sh_offset + names.sh_size, symbol->st_name);
            if (!name || *name != exportName) continue;
            return symbolType(symbol->st_info) == STT_FUNC &&
                           inExecutableSegment(segments, symbol->st_value)
                       ? LibraryFault::None
                       : LibraryFault::ExportNotFunction;
        }
    }
    return LibraryFault::NoExport;
}

}  // namespace

LibraryFault checkLibrary(const std::string& path, std::string_view exportName) {
    std::string bytes;
    if (!textfiles::readFileBytes(path, bytes, kLargestLibrary)) return LibraryFault::Unreadable;
    return checkImage(Image(std::move(bytes)), exportName);
}

std::string describeLibraryFault(LibraryFault fault) {
    switch (fault) {
    case LibraryFault::None: return {};
    case LibraryFault::Unreadable: return "Файл не читается или это не обычный файл.";
    case LibraryFault::NotElf: return "Файл не является библиотекой.";
    case LibraryFault::OtherMachine: return "Библиотека собрана для другого компьютера.";
    case LibraryFault::NotSharedObject: return "Файл не является разделяемой библиотекой.";
    case LibraryFault::Truncated: return "Файл библиотеки повреждён или записан не полностью.";
    case LibraryFault::NoExport: return "В библиотеке нет нужной функции.";
    case LibraryFault::ExportNotFunction: return "Нужное имя в библиотеке не является функцией.";
    }
    return {};
}

}  // namespace qel::companion
