"""Makes the seeds of every fuzzer from pydicom's files and dcmtk's output: seeds.py FOLDER"""

import socket
import struct
import subprocess
import sys
import tempfile
import warnings
from pathlib import Path

import pydicom
from pydicom.filebase import DicomBytesIO
from pydicom.filewriter import write_dataset

TEST_FILES = Path(pydicom.__file__).parent / "data/test_files"
LARGEST_SEED = 16384
CLASSES = {"CR": "1.1.1", "CT": "1.1.2", "MR": "1.1.4", "SC": "1.1.7", "XA": "1.1.12.1"}
CONVERSIONS = {
    "implicit": "dcmconv +ti -e",
    "big": "dcmconv +tb",
    "baseline": "dcmcjpeg +eb +un",
    "extended": "dcmcjpeg +ee +un",
    "lossless": "dcmcjpeg +e1 +fs 1",
    "predictor": "dcmcjpeg +el +sv 6 +pt 1 -ot",
}
FILM_SESSION = "1.2.840.10008.5.1.1.1"
IMPLICIT = pydicom.uid.ImplicitVRLittleEndian
RELEASE = bytes.fromhex("05000000000400000000")


def run(command, *files):
    subprocess.run([*command.split(), *files], check=True, capture_output=True)


def dataset(**attributes):
    result = pydicom.Dataset()
    result.update(attributes)
    return result


def sequences():
    def coded(**more):
        return [dataset(CodeValue="T-D1100", CodingSchemeDesignator="SRT", CodeMeaning="Head", **more)]

    table = dataset(LUTDescriptor=[2, 0, 16], LUTExplanation="Table", LUTData=[0, 40000])
    table["LUTDescriptor"].VR = table["LUTData"].VR = "US"
    return dataset(
        AnatomicRegionSequence=coded(AnatomicRegionModifierSequence=coded()),
        ReferencedImageSequence=[dataset(ReferencedSOPClassUID="1.2.3", ReferencedSOPInstanceUID="1.2.4")],
        ContrastBolusAdministrationRouteSequence=coded(
            AdditionalDrugSequence=coded(), ContrastFlowRate=[1, 2]),
        RecommendedViewingMode="SUB",
        DeviceSequence=coded(DeviceLength=5),
        MaskSubtractionSequence=[
            dataset(MaskOperation="AVG_SUB", MaskFrameNumbers=[1, 2], MaskSubPixelShift=[0.5, 0])],
        VOILUTSequence=[table])


def write_images(folder):
    """Small images of every class, in every syntax."""
    for name, suffix in CLASSES.items():
        image = pydicom.dcmread(TEST_FILES / ("MR_small.dcm" if name == "MR" else "CT_small.dcm"))
        image.remove_private_tags()
        image.pop("DataSetTrailingPadding", None)
        frames, bits = (3, 8) if name == "XA" else (1, 16)
        image.update(dataset(
            SOPClassUID="1.2.840.10008.5.1.4." + suffix, ConversionType="WSD", BodyPartExamined="HEAD",
            ViewPosition="PA", RescaleType="US", PixelIntensityRelationship="LIN", RadiationSetting="GR",
            WindowCenter=[40, 50], WindowWidth=[400, 9], Rows=16, Columns=16,
            BitsAllocated=bits, BitsStored=min(bits, 12), HighBit=min(bits, 12) - 1))
        image.PixelData = image.PixelData[: frames * 16 * 16 * bits // 8]
        image.update(sequences())
        if frames > 1:
            image.update(dataset(NumberOfFrames=frames, FrameIncrementPointer=0x00181063, FrameTime=40,
                                 PositionerPrimaryAngle=0, PositionerSecondaryAngle=0,
                                 ShutterShape="CIRCULAR", CollimatorShape="POLYGONAL"))
        image.file_meta.MediaStorageSOPClassUID = image.SOPClassUID
        image.save_as(folder / name)
        for syntax, command in CONVERSIONS.items():
            run(command, folder / name, folder / f"{name}-{syntax}")
    for syntax in ("baseline", "extended", "lossless"):
        run(CONVERSIONS[syntax], TEST_FILES / "SC_rgb_small_odd.dcm", folder / f"colour-{syntax}")
    write_two_byte_texts(folder)


def write_two_byte_texts(folder):
    """CTs with characters that hold the bytes of a backslash, "?" and "^": 本, 宮, 府 and 平, and 嘰 in GBK."""
    for suffix, terms, codec, name in (("jis", ["", "ISO 2022 IR 87"], "iso2022_jp", "山本^平野=宮^本"),
                                       ("gbk", ["GBK"], "gbk", "山本^平野=王嘰^明")):
        image = pydicom.dcmread(folder / "CT")
        image.SpecificCharacterSet = terms
        image.PatientName = name.encode(codec)
        image.OperatorsName = b"\\".join(operator.encode(codec) for operator in ("宮本", "府中"))
        image.InstitutionName = "宮崎大学病院".encode(codec)
        image.save_as(folder / f"CT-{suffix}")


def item(kind, body):
    return struct.pack(">BxH", kind, len(body)) + body


def pdu(kind, body):
    return struct.pack(">BxI", kind, len(body)) + body


def items_in(data):
    while data:
        kind, length = struct.unpack_from(">BxH", data)
        yield kind, data[4 : 4 + length]
        data = data[4 + length :]


def association(kind, contexts):
    user = item(0x50, item(0x51, struct.pack(">I", 4096)) + item(0x52, b"1.2.3"))
    start = struct.pack(">H2x16s16s32x", 1, b"KELVANE".ljust(16), b"PEER".ljust(16))
    return pdu(kind, start + item(0x10, b"1.2.840.10008.3.1.1.1") + contexts + user)


def record(command, *arguments):
    """What a tool sends before it waits for its first response. Each context gets its first syntax."""
    with socket.create_server(("127.0.0.1", 0)) as server:
        address = ["-aec", "KELVANE", "127.0.0.1", str(server.getsockname()[1])]
        server.settimeout(30)
        tool = subprocess.Popen([*command.split(), *address, *arguments], stderr=subprocess.DEVNULL)
        with server.accept()[0] as peer, peer.makefile("rb") as stream:
            header = stream.read(6)
            request = stream.read(int.from_bytes(header[2:], "big"))
            proposals = [body for kind, body in items_in(request[68:]) if kind == 0x20]
            peer.sendall(association(2, b"".join(
                item(0x21, body[:1] + bytes(3) + item(*list(items_in(body[4:]))[1])) for body in proposals)))
            peer.shutdown(socket.SHUT_WR)
            sent = header + request + stream.read()
        tool.wait()
    # Without a response the tool ends in an abort.
    return sent[:-10] if sent[-10:-4] == bytes.fromhex("070000000004") else sent


def message(context, data=None, **command):
    def fragment(control, content):
        stream = DicomBytesIO()
        stream.is_little_endian = stream.is_implicit_VR = True
        write_dataset(stream, content)
        return pdu(4, struct.pack(">IBB", stream.tell() + 2, context, control) + stream.getvalue())

    command = dataset(CommandGroupLength=0, CommandDataSetType=1 if data else 0x0101, **command)
    return fragment(3, command) + (fragment(2, data) if data else b"")


def proposal(context, sop_class):
    syntaxes = item(0x30, sop_class.encode()) + item(0x40, IMPLICIT.encode())
    return item(0x20, bytes([context, 0, 0, 0]) + syntaxes)


def connections(images):
    yield record("echoscu")
    for name in CLASSES:
        yield record("storescu -R -xi", images / f"{name}-implicit")
    for option, name in (("-xe", "CT"), ("-xb", "MR-big"), ("-xy", "XA-baseline"), ("-xs", "CR-lossless")):
        yield record("storescu -R +C " + option, images / name)
    for level, keys in {
        "PATIENT": "PatientName=D?e* PatientID PatientBirthDate PatientSex",
        "STUDY": "PatientID=P1 StudyDate=20000101-20020101 StudyTime=-1200 AccessionNumber StudyID=S1",
        "SERIES": "StudyInstanceUID=1.2.3\\1.2.4 Modality=CT SeriesNumber=1",
        "IMAGE": "SeriesInstanceUID=1.2.3.4 SOPInstanceUID InstanceNumber=1",
    }.items():
        options = "".join(" -k " + key for key in keys.split())
        yield record(f"findscu -xi -P -k QueryRetrieveLevel={level}{options}")
    yield record("getscu -P -k QueryRetrieveLevel=PATIENT -k PatientID=P1")

    # No tool can be recorded beyond its first request, so the longer dialogues are spelt out.
    get = "1.2.840.10008.5.1.4.1.2.1.3"
    yield (association(1, proposal(1, get) + proposal(3, pydicom.uid.CTImageStorage))
           + message(1, dataset(QueryRetrieveLevel="STUDY", StudyInstanceUID="1.2.3"),
                     AffectedSOPClassUID=get, CommandField=0x0010, MessageID=1, Priority=0)
           + message(3, CommandField=0x8001, MessageIDBeingRespondedTo=0, Status=0))
    film = dataset(NumberOfCopies=2, MediumType="PAPER", FilmSessionLabel="Label")
    session = dict(RequestedSOPClassUID=FILM_SESSION, RequestedSOPInstanceUID="1.9", MessageID=2)
    yield (association(1, proposal(1, FILM_SESSION))
           + message(1, film, AffectedSOPClassUID=FILM_SESSION, CommandField=0x0140, MessageID=1)
           + message(1, film, CommandField=0x0120, **session)
           + message(1, CommandField=0x0130, ActionTypeID=1, **session))


def pixel_data(files):
    for file in files:
        image = pydicom.dcmread(file, force=True)
        syntax = image.file_meta.get("TransferSyntaxUID")
        if "PixelData" in image and syntax in pydicom.uid.JPEGTransferSyntaxes:
            yield image.PixelData
            frames = image.get("NumberOfFrames", 1)
            yield next(pydicom.encaps.generate_pixel_data_frame(image.PixelData, frames))


def directories(images):
    yield from map(Path.read_bytes, sorted(TEST_FILES.glob("dicomdirtests/**/DICOMDIR*")))
    for options in ("CT", "-e +X CR MR"):
        subprocess.run(["dcmmkdir", "+I", *options.split()], cwd=images, check=True, capture_output=True)
        yield (images / "DICOMDIR").read_bytes()


def maps(images):
    for name in ("MR", "colour-baseline"):
        for options in ("+op", "+opb", "+opw", "+opn 12"):
            yield subprocess.check_output(["dcmj2pnm", *options.split(), images / name])
    yield b"P6\n# wide\n2 1\n65535\n" + bytes(range(12))


def save(folder, seeds):
    folder.mkdir(parents=True, exist_ok=True)
    for number, seed in enumerate(seeds):
        if len(seed) <= LARGEST_SEED:
            (folder / f"seed-{number}").write_bytes(seed)


def main(output):
    with tempfile.TemporaryDirectory() as name:
        images = Path(name)
        write_images(images)
        files = sorted([*images.iterdir(), *TEST_FILES.glob("*.dcm")])
        save(output / "part10", map(Path.read_bytes, files))
        save(output / "dicomdir", directories(images))
        save(output / "jpeg", pixel_data(files))
        save(output / "netpbm", maps(images))
        save(output / "connection", (sent + RELEASE for sent in connections(images)))


warnings.simplefilter("ignore")  # Some of pydicom's files are malformed on purpose.
main(Path(sys.argv[1]))
